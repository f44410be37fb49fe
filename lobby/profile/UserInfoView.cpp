/*
 * Fills the signed-in player's own profile and gathers their edits until they are saved or
 * cancelled. Init expects the models to be set; it wires the buttons and builds the avatar list
 * and both drop-downs by copying template buttons. A choice goes into pending_, not into the user
 * model, and unlocks Save and Cancel. UpdateProfile merges pending_ with the current user and
 * dispatches the result, while CancelSetUp puts the model's values back and empties pending_.
 * UserUpdate and UpdateBank redraw parts of the screen after a model has changed.
 */
#include "lobby/profile/UserInfoView.h"

#include "common/images/LoadRemoteImage.h"
#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/OptionalRefs.h"
#include "platform/ui/RichText.h"
#include "protocol/shared/CodeTable.h"

namespace quorva::lobby {
namespace {

// Adds half a turn, so two calls bring the arrow back: 0, 180, 360. It has no notion of open or
// closed, so it must be called exactly once for each change of the panel.
void turn(engine::GameObject* arrow) {
    if (arrow != nullptr) {
        auto angles = arrow->localEulerAngles();
        angles.z += 180;
        arrow->setLocalEulerAngles(angles);
    }
}

void label(ui::Button& button, std::string_view text) {
    if (auto* t = button.gameObject().getComponentInChildren<ui::Text>()) {
        t->setText(std::string(text));
    }
}

std::string statusName(const protocol::UserItem& user) {
    return user.VisibleStatusTypeItem ? user.VisibleStatusTypeItem->Name.value_or("") : "";
}

std::string genderName(const protocol::UserItem& user) {
    return user.GenderTypeItem ? user.GenderTypeItem->Name.value_or("") : "";
}

// The first image below the object's own: a button's picture.
ui::Image* childImage(engine::GameObject& object) {
    // Looks at direct children only; an image nested deeper is not found.
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (auto* image = object.child(i)->getComponent<ui::Image>()) {
            return image;
        }
    }
    return nullptr;
}

// A missing address and the literal text "null" both mean that there is no badge. When this
// returns true, the bank item, its achievement and the address are all present, which UpdateBank
// relies on.
bool badgeShown(const std::optional<protocol::BankItem>& bank) {
    return bank && bank->Achievement && bank->Achievement->Url.value_or("null") != "null";
}

}  // namespace

// Without a config model or image settings the base is empty, and addresses are then used without
// a prefix.
std::string UserInfoView::imageBase() const {
    const auto images = configModel ? configModel->ImageConfig() : nullptr;
    return images ? images->BaseUrl.value_or("") : std::string();
}

void UserInfoView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// Save and Cancel are switched together: both are on only while there is something to save or take
// back.
void UserInfoView::setEditable(bool on) {
    for (auto* b : {BtnSave.get(), BtnCancel.get()}) {
        if (b != nullptr) {
            b->setInteractable(on);
        }
    }
}

void UserInfoView::loadAvatar() {
    const auto user = UserModel ? UserModel->UserItem() : nullptr;
    if (!user || AvatarImage.get() == nullptr) {
        return;
    }
    // Stops a load still under way, so that an older picture cannot arrive late and replace the
    // newer one.
    avatarLoad_.stop();
    avatarLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
        user->AvatarItem ? user->AvatarItem->AvatarUrl.value_or("") : std::string(), AvatarImage,
        true));
}

void UserInfoView::Init() {
    // The cover lies over the screen while it is being filled and is taken off near the end of
    // Init.
    ui::show(CoverObj.get(), true);
    const auto wire = [this](ui::Button* b, std::string_view event) {
        if (b != nullptr) {
            b->setNavigation(ui::NavigationMode::None);
            // The event is captured as a view, which is sound because the names passed here are
            // constants of the class. A view of a temporary string would dangle by the time of the
            // click.
            b->onClick.add([this, event] {
                playClick();
                viewDispatcher().dispatch(event);
            });
        }
    };
    wire(BtnClose.get(), CLICK_CLOSE_EVENT);
    wire(BtnBG.get(), CLICK_CLOSE_EVENT);
    const auto user = UserModel ? UserModel->UserItem() : nullptr;
    // Without a user an empty one stands in, so the steps below run unchanged and show blank
    // texts.
    const protocol::UserItem me = user ? *user : protocol::UserItem{};
    loadAvatar();
    fillNames(me);
    if (auto* field = InputFieldDesc.get()) {
        // Set before the listeners are added, so this first fill triggers neither of them.
        field->setText(me.UserMessage.value_or(""));
        field->onValueChanged().add(
            [this](const std::string&) { ui::show(ObjDescError.get(), false); });
        field->onEndEdit().add([this](const std::string& text) {
            const auto now = UserModel ? UserModel->UserItem() : nullptr;
            // Leaving the field unlocks saving only if the text differs from the stored message.
            // Without a user any text counts as changed.
            if (!now || text != now->UserMessage.value_or("")) {
                setEditable(true);
            }
        });
    }
    ui::show(ObjDescError.get(), false);
    fillGift(me);
    wire(BtnGift.get(), CLICK_GIFT_EVENT);
    wire(BtnLog.get(), CLICK_LOGS_EVENT);
    wire(BtnPassword.get(), CLICK_PASSWORD_EVENT);
    fillChoices();
    if (auto* upload = BtnUploadAvatar.get()) {
        upload->setInteractable(true);
    }
    wire(BtnUploadAvatar.get(), CLICK_UPLOAD_AVATAR);
    fillDropDowns();
    if (auto* save = BtnSave.get()) {
        save->onClick.add([this] {
            playClick();
            UpdateProfile();
        });
    }
    if (auto* cancel = BtnCancel.get()) {
        cancel->onClick.add([this] {
            playClick();
            CancelSetUp();
        });
    }
    // Nothing has been edited yet, so both buttons start disabled.
    setEditable(false);
    ui::show(BankObj.get(), false);
    // The badge is hidden first and shown only if the bank item has one, whatever state the layout
    // came in.
    if (badgeShown(bankItem)) {
        ui::show(BankObj.get(), true);
        UpdateBank();
    }
    ui::show(CoverObj.get(), false);
    if (auto* password = BtnPassword.get()) {
        // The password form is offered only to accounts of this one provider. Without a login item
        // the button is disabled as well.
        password->setInteractable(LoginItem &&
                                  LoginItem->Provider == protocol::SocialProviderCode::Quorva);
    }
}

// Shared by Init and UserUpdate. Received texts are escaped, so a name containing mark-up appears
// as typed and does not change the styling.
void UserInfoView::fillNames(const protocol::UserItem& user) {
    if (auto* border = AvatarBorder.get()) {
        border->ChangeGender(user.GenderTypeItem ? user.GenderTypeItem->Slug.value_or("") : "");
    }
    if (auto* name = TxtName.get()) {
        name->setText(ui::escapeRichText(user.UserName.value_or("")));
    }
    if (auto* t = TxtCurrentStatus.get()) {
        t->setText(ui::escapeRichText(statusName(user)));
    }
    if (auto* t = TxtCurrentGender.get()) {
        t->setText(ui::escapeRichText(genderName(user)));
    }
    if (auto* status = StatusVO.get()) {
        status->ChangeStatus(user.isLogin, user.VisibleStatusTypeItem
                                               ? user.VisibleStatusTypeItem->Slug.value_or("")
                                               : std::string());
    }
}

void UserInfoView::fillGift(const protocol::UserItem& user) {
    // Exactly one of the two is meant to be visible: the empty slot without a gift, the gift's
    // picture with one.
    ui::show(ObjEmptyGift.get(), !user.PlayGiftItem.has_value());
    if (auto* gift = GiftVO.get()) {
        gift->gameObject().setActive(user.PlayGiftItem.has_value());
        if (user.PlayGiftItem) {
            gift->SetData(imageBase(), *user.PlayGiftItem);
        }
    }
}

// Serves the player's own picture and the listed ones alike. It only notes the address and moves
// the marker; nothing is sent before Save.
void UserInfoView::chooseAvatar(ui::Button& button, const std::string& url) {
    playClick();
    if (auto* marker = ImgSelectedAvatar.get()) {
        auto& object = marker->gameObject();
        object.setActive(true);
        // Brings a move still running on the marker to its end first, so that after two quick
        // clicks only the later move acts on it.
        tweener_->complete(&object);
        tween::moveWorld(*tweener_, object, button.gameObject().position(), kMarkerMove);
    }
    pending_.avatarUrl = url;
    setEditable(true);
}

void UserInfoView::fillChoices() {
    ui::show(ImgSelectedAvatar.get() != nullptr ? &ImgSelectedAvatar->gameObject() : nullptr,
             false);
    const auto user = UserModel ? UserModel->UserItem() : nullptr;
    // The first choice is the player's original picture, not the avatar now in use, which
    // loadAvatar shows from AvatarUrl.
    const std::string own =
        user && user->AvatarItem ? user->AvatarItem->OriginalUrl.value_or("") : std::string();
    if (auto* mine = BtnDefaultAvatar.get()) {
        if (auto* picture = childImage(mine->gameObject())) {
            ownLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
                own, engine::Ref<ui::Image>(picture), true));
        }
        mine->onClick.add([this, mine, own] { chooseAvatar(*mine, own); });
    }
    auto* model = BtnAvatarPrefab.get();
    auto* parent = AvatarContent.get();
    auto* at = scene();
    // If any of these is missing, no list is built; the player's own picture above can still be
    // chosen.
    if (model == nullptr || parent == nullptr || at == nullptr || !avatarModel) {
        return;
    }
    for (const auto& image : avatarModel->GetListImage()) {
        auto& copy = at->instantiate(model->gameObject(), parent);
        copy.setLocalScale({1, 1, 1});
        // Activated explicitly, since a copy takes over the template's state and the template may
        // be inactive.
        copy.setActive(true);
        const std::string url = image.Url.value_or("");
        const std::string slug = image.Slug.value_or("");
        log::info("UserInfoView::" + url + " " + slug);
        auto* button = copy.getComponent<ui::Button>();
        if (button == nullptr) {
            continue;
        }
        // The picture comes from the bundle under the fixed prefix followed by the slug. Without a
        // bundle the copy keeps the template's picture.
        if (auto* picture = childImage(copy); picture != nullptr && AssetBundle) {
            picture->setSprite(AssetBundle->sprite(std::string(kAvatarSprite) + slug));
        }
        // The address is captured by value, because the loop's string is gone when the click
        // comes.
        button->onClick.replace([this, button, url] { chooseAvatar(*button, url); });
    }
    // Hidden only after the loop has taken its copies, so the template itself does not appear as a
    // choice.
    model->gameObject().setActive(false);
}

// Status and gender work alike, so one generic lambda builds both. They differ in their scene
// elements, their code table and the `pick` function that stores the chosen code in pending_.
void UserInfoView::fillDropDowns() {
    struct DropDown {
        ui::Button* open;
        engine::GameObject* panel;
        ui::Button* model;
        engine::GameObject* arrow;
        ui::Text* current;
    };
    const auto build = [this](const DropDown& d, const auto& members, auto pick) {
        if (d.panel != nullptr) {
            d.panel->setActive(false);
        }
        if (d.open != nullptr) {
            // `d` is captured by value: it holds only pointers, and the struct itself no longer
            // exists when the button is clicked.
            d.open->onClick.add([this, d] {
                playClick();
                if (d.panel != nullptr) {
                    // Toggles the panel, so the same button opens and closes it, with one turn of
                    // the arrow each time.
                    d.panel->setActive(!d.panel->activeSelf());
                }
                turn(d.arrow);
            });
        }
        auto* at = scene();
        // Opening is already wired at this point, so without a template the panel still opens but
        // gets no entries from here.
        if (d.model == nullptr || d.panel == nullptr || at == nullptr) {
            return;
        }
        for (const auto& m : members) {
            auto& copy = at->instantiate(d.model->gameObject(), d.panel);
            copy.setLocalScale({1, 1, 1});
            copy.setActive(true);
            auto* button = copy.getComponent<ui::Button>();
            if (button == nullptr) {
                continue;
            }
            label(*button, m.name);
            // Each entry keeps its own copy of the table member. A click shows the name at once,
            // closes the panel, turns the arrow back, stores the code and unlocks Save, in that
            // order.
            button->onClick.replace([this, d, m, pick] {
                playClick();
                if (d.current != nullptr) {
                    d.current->setText(std::string(m.name));
                }
                // Needs no null check, since entries are built only if the panel exists.
                d.panel->setActive(false);
                turn(d.arrow);
                pick(m.value);
                setEditable(true);
            });
        }
        d.model->gameObject().setActive(false);
    };
    build({BtnDropDownStatus.get(), PanelStatus.get(), BtnStatusPrefab.get(), StatusArrow.get(),
           TxtCurrentStatus.get()},
          protocol::CodeTable<protocol::VisibleStatusCode>::members,
          [this](protocol::VisibleStatusCode v) { pending_.status = v; });
    build({BtnDropDownGender.get(), PanelGender.get(), BtnGenderPrefab.get(), GenderArrow.get(),
           TxtCurrentGender.get()},
          protocol::CodeTable<protocol::GenderCode>::members,
          [this](protocol::GenderCode v) { pending_.gender = v; });
}

void UserInfoView::UpdateProfile() {
    auto* field = InputFieldDesc.get();
    // An empty message is replaced by "..." in the field itself, so the player sees what is sent.
    // This must come before the item is built from the field's text.
    if (field != nullptr && field->text().empty()) {
        field->setText("...");
    }
    const auto user = UserModel ? UserModel->UserItem() : nullptr;
    // Reads the user at the moment of saving, so fields left alone carry the latest values.
    // BuildProfile accepts the null pointer that results when there is no user.
    const auto item =
        profile_rules::BuildProfile(field != nullptr ? field->text() : "...", pending_, user.get());
    // Locked before the dispatch, so a second click does not send the same save again.
    setEditable(false);
    viewDispatcher().dispatch(CLICK_UPDATE_PROFILE_EVENT, item);
}

// Restores what the edits can alter on screen: marker, message, gender and status. The large
// avatar needs no reset, because choosing a picture only moves the marker.
void UserInfoView::CancelSetUp() {
    ui::show(ImgSelectedAvatar.get() != nullptr ? &ImgSelectedAvatar->gameObject() : nullptr,
             false);
    const auto user = UserModel ? UserModel->UserItem() : nullptr;
    const protocol::UserItem me = user ? *user : protocol::UserItem{};
    if (auto* field = InputFieldDesc.get()) {
        field->setText(me.UserMessage.value_or(""));
    }
    if (auto* t = TxtCurrentGender.get()) {
        t->setText(ui::escapeRichText(genderName(me)));
    }
    if (auto* t = TxtCurrentStatus.get()) {
        t->setText(ui::escapeRichText(statusName(me)));
    }
    setEditable(false);
    // Without this, a choice taken back on screen would still go out with the next save.
    pending_ = {};
}

void UserInfoView::UserUpdate() {
    const auto user = UserModel ? UserModel->UserItem() : nullptr;
    // Keeps what is shown if the model has no user at the moment.
    if (!user) {
        return;
    }
    loadAvatar();
    fillNames(*user);
    if (auto* field = InputFieldDesc.get()) {
        field->setText(user->UserMessage.value_or(""));
    }
}

void UserInfoView::UpdateBank() {
    if (!badgeShown(bankItem) || BankImage.get() == nullptr) {
        return;
    }
    // A bank update may arrive while the previous badge is loading; that load is dropped in favour
    // of this one.
    badgeLoad_.stop();
    badgeLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
        imageBase() + bankItem->Achievement->Url.value_or(""), BankImage, false));
}

// Advances the marker's move by the time since the last frame. Without a scene there is no clock
// and the move stands still.
void UserInfoView::onUpdate() {
    if (auto* s = scene()) {
        tweener_->update(s->clock().deltaTime());
    }
}

}  // namespace quorva::lobby
