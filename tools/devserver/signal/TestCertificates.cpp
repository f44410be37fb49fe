/*
 * Builds a two-step certificate chain in memory: a self-signed authority, then a server
 * certificate signed with the authority's key. makeCert() makes both, with a null issuer for the
 * self-signed one, and pemOf() turns the results into text. Only the server's private key is
 * returned; the authority's is freed at the end, so nothing more can be signed with it.
 */
#include "tools/devserver/signal/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace quorva::devserver {
namespace {

struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;
using Bio = std::unique_ptr<BIO, Free>;

bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) {
        return false;
    }
    // X509_add_ext stores a copy, so ext is still owned here and is freed whether or not the call
    // succeeded.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

Cert makeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
              bool authority) {
    Cert cert(X509_new());
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_set_negative(number, 0);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    // Versions count from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(cert.get(), 2);
    // Valid from an hour ago, so that a clock running slightly behind still accepts it, until 7
    // days (604800 seconds) from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an issuer the certificate names itself as one, so its subject has to be filled in
    // before this point.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    const bool ok =
        authority ? addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE") &&
                        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign")
                  : addExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE") &&
                        addExtension(cert.get(), signer, NID_subject_alt_name,
                                     "IP:127.0.0.1,DNS:localhost") &&
                        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    // Signing comes last because the signature covers the fields and extensions set above.
    if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) == 0) {
        return nullptr;
    }
    return cert;
}

std::string pemOf(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // `data` points into the BIO's memory and has no closing NUL, so it is copied by size before
    // the BIO is freed.
    return std::string(data, static_cast<std::size_t>(size));
}

std::string pemOf(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    // No cipher and no passphrase: the key is written unencrypted, and the server can load it
    // without a prompt.
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

TestCertificates makeTestCertificates(std::string* error) {
    Key caKey(EVP_EC_gen("P-256"));
    Key serverKey(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey) {
        if (error) {
            *error = "key generation failed";
        }
        return {};
    }
    Cert ca = makeCert(caKey.get(), "quorva local test CA", nullptr, caKey.get(), true);
    Cert server =
        ca ? makeCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), false) : nullptr;
    if (!server) {
        if (error) {
            *error = "certificate signing failed";
        }
        return {};
    }
    return {pemOf(ca.get()), pemOf(server.get()), pemOf(serverKey.get())};
}

}  // namespace quorva::devserver
