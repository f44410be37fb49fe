/*
 * Runs the user list model against its own dispatcher and compares two results after a row of
 * calls: the names left in the list and the events heard, in order. Adding keeps keys unique, an
 * event about one user carries that user, and readers share one list object with the model.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/users/UserModel.h"

namespace quorva::account {
namespace {

protocol::UserItem user(std::string key, std::string name) {
    protocol::UserItem u;
    u.UserKey = std::move(key);
    u.UserName = std::move(name);
    return u;
}

// A model over its own dispatcher; `heard` notes "event=name" in order.
struct Users {
    std::shared_ptr<ioc::EventDispatcher> d = std::make_shared<ioc::EventDispatcher>();
    UserModel model;
    std::vector<std::string> heard;

    Users() {
        model.dispatcher = d;
        for (auto key : {IUserModel::USER_ADD, IUserModel::USER_LIST_UPDATE,
                         IUserModel::USER_UPDATE, IUserModel::USER_REMOVE}) {
            d->addListener(key, [this, key](const ioc::Event& e) {
                const auto* u = e.dataAs<protocol::UserItem>();
                // A list update carries no single user, so the pointer is null and the note ends
                // at the equals sign.
                heard.push_back(std::string(key) + "=" +
                                (u != nullptr ? u->UserName.value_or("") : ""));
            });
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& u : *model.Users()) {
            out.push_back(u.UserName.value_or(""));
        }
        return out;
    }
};

TEST(UserModel, KeysAreUniqueAndEveryChangeIsAnnounced) {
    struct Row {
        const char* name;
        std::function<void(UserModel&)> act;
        std::vector<std::string> names;
        std::vector<std::string> heard;
    };
    // Some results are easy to misread. Adding a list replaces the stored one, so "old" is gone.
    // REMOVE announces the user passed in, whether stored or not, while UPDATE_USER announces the
    // stored entry and stays silent for an unknown key.
    const Row rows[] = {
        {"add two",
         [](UserModel& m) {
             m.ADD(user("1", "a"));
             m.ADD(user("2", "b"));
         },
         {"a", "b"},
         {"user_add=a", "user_add=b"}},
        {"a repeated key is ignored silently",
         [](UserModel& m) {
             m.ADD(user("1", "a"));
             m.ADD(user("1", "again"));
         },
         {"a"},
         {"user_add=a"}},
        {"a list keeps the first of a key and announces once",
         [](UserModel& m) {
             m.ADD(user("9", "old"));
             m.ADD(IUserModel::List{user("1", "a"), user("1", "a2"), user("2", "b")});
         },
         {"a", "b"},
         {"user_add=old", "user_list_update="}},
        {"removing a key not stored still announces",
         [](UserModel& m) {
             m.ADD(user("1", "a"));
             m.REMOVE(user("7", "x"));
         },
         {"a"},
         {"user_add=a", "user_remove=x"}},
        {"remove takes every entry of the key",
         [](UserModel& m) {
             // Setting the whole list skips the check for repeated keys and announces nothing,
             // which gives REMOVE two entries of key 1 to take out.
             m.Users(std::make_shared<IUserModel::List>(
                 IUserModel::List{user("1", "a"), user("2", "b"), user("1", "c")}));
             m.REMOVE(user("1", "any"));
         },
         {"b"},
         {"user_remove=any"}},
        {"update announces the stored entry and changes nothing",
         [](UserModel& m) {
             m.ADD(user("1", "a"));
             m.UPDATE_USER(user("1", "new"));
             m.UPDATE_USER(user("5", "none"));
         },
         {"a"},
         {"user_add=a", "user_update=a"}},
        {"clear is silent",
         [](UserModel& m) {
             m.ADD(user("1", "a"));
             m.CLEAR();
         },
         {},
         {"user_add=a"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Users t;
        row.act(t.model);
        EXPECT_EQ(t.names(), row.names);
        EXPECT_EQ(t.heard, row.heard);
    }
}

TEST(UserModel, ReadersShareTheListObject) {
    Users t;
    // Taken before the ADD, the pointer must still see the new user. If ADD put a new list object
    // in place, this one would stay empty.
    const auto list = t.model.Users();
    t.model.ADD(user("1", "a"));
    EXPECT_EQ(list->size(), 1U);
}

}  // namespace
}  // namespace quorva::account
