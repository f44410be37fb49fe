/*
 * Keeps the page bridge callable where there is no page: OpenWindow drops its address and logs a
 * fixed text, and both dependencies are optional lookups.
 */
#include "main/signin/JavaScriptService.h"

#include "platform/log/Log.h"

namespace quorva::main {

JavaScriptService::JavaScriptService() {
    log::info("JavaScriptService");
}

void JavaScriptService::inject(ioc::Injector& injector) {
    LoginItem = injector.tryGet<protocol::LoginItem>();
    configModel = injector.tryGet<common::IConfigModel>();
}

void JavaScriptService::OpenWindow(const std::string&) {
    log::info("OpenWindow: 1");
}

}  // namespace quorva::main
