/*
 * Backs four on/off switches with a key-value store: attaching a store fills in the missing keys,
 * and reads and writes then go straight to it, with nothing cached here.
 */
#include "main/models/SettingModel.h"

#include "platform/settings/Values.h"

namespace quorva::main {

SettingModel::SettingModel(std::shared_ptr<settings::IKeyValueStore> store)
    : store_(std::move(store)) {
    defaults();
}

void SettingModel::inject(ioc::Injector& injector) {
    store_ = injector.get<settings::IKeyValueStore>();
    defaults();
}

void SettingModel::defaults() {
    for (auto key : {IS_ROOM_CHAT, IS_GLOBAL_CHAT, IS_MINI_GIFT, IS_SPECIAL_GIFT}) {
        if (!store_->get(key)) {
            settings::setInt(*store_, key, 1);
        }
    }
}

// Until a store is attached this gives false, although the stored default is on.
bool SettingModel::read(std::string_view key) const {
    return store_ && settings::getInt(*store_, key, 0) == 1;
}

void SettingModel::write(std::string_view key, bool value) {
    if (store_) {
        settings::setInt(*store_, key, value ? 1 : 0);
    }
}

}  // namespace quorva::main
