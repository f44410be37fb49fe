#pragma once

#include <string>

namespace quorva::devserver {

// A throw-away certificate authority and a server certificate it signed for
// 127.0.0.1 and localhost, all PEM. Made fresh for every run; the client
// trusts `caPem` as an extra certificate.
struct TestCertificates {
    std::string caPem;
    std::string certPem;
    std::string keyPem;
};

// Empty members (and `error` filled) when OpenSSL fails.
TestCertificates makeTestCertificates(std::string* error = nullptr);

}  // namespace quorva::devserver
