// Decoding and encoding message objects with the field mapper, against a
// straightforward nlohmann-json parse into the same structs (document tree,
// then member look-ups) and a tree build plus dump for writing.
#include <benchmark/benchmark.h>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "bench/support/Checks.h"
#include "protocol/shared/UserItem.h"

namespace quorva::protocol {
namespace {

using Tree = nlohmann::json;
using OrderedTree = nlohmann::ordered_json;

// The raw literals join into one line of JSON with no breaks between them. It mixes strings,
// flags, a number, nested objects, an array and nulls, so a decode passes through most kinds of
// take() below. GuestName and OriginalUrl are null, which a plain string member could not accept:
// get_to would throw, so those members have to be optional.
constexpr std::string_view kUser =
    R"({"UserName":"lan_88","GuestName":null,"UserKey":"u-1f3a","UserMessage":"hello",)"
    R"("Provider":"Quorva","isLogin":true,"IsConfirmed":true,"RaiseDropHand":0,"IsMc":false,)"
    R"("GenderTypeItem":{"Slug":"female","Name":"Female"},"VisibleStatusTypeItem":null,)"
    R"("AvatarItem":{"AvatarUrl":"a/12.png","OriginalUrl":null},"BankItem":null,)"
    R"("GameUserItem":null,"PlayGiftItem":null,"Roles":[{"id":"2","name":"User",)"
    R"("slug":"user"}],"Friends":null})";

// Builds one JSON array of 50 room objects that differ only in the index: room 7 gets RoomID
// "r-7", Guid "6f1c-7" and Name "Phong 7". Created has no zone or fraction, while Updated has
// seven fractional digits and a Z, so date parsing meets both shapes in each room.
std::string roomList() {
    std::string out = "[";
    for (int i = 0; i < 50; ++i) {
        // The comma goes before each element except the first, since JSON allows none after the
        // last.
        if (i) {
            out += ',';
        }
        const std::string n = std::to_string(i);
        out += R"({"RoomID":"r-)" + n + R"(","Guid":"6f1c-)" + n + R"(","Name":"Phong )" + n +
               R"(","Description":null,"Key":"","Level":2,"GameCount":118,"RoomType":5,)"
               R"("RoomMode":0,"IsPersistence":true,"IsActive":true,"IsPrivate":false,)"
               R"("IsTesting":false,"UserCount":3,"UserMax":4,"WithdrawMax":2000000,)"
               R"("WithdrawMin":20000,"Created":"2023-11-02T08:15:00",)"
               R"("Updated":"2024-03-05T14:07:09.1234567Z","OwnerId":"u-1","OwnerName":"host",)"
               R"("Operators":null,"Users":null})";
    }
    return out + "]";
}

// ---- the straightforward way --------------------------------------------

void take(const Tree& j, std::string& out) {
    // get_to checks the JSON type and throws when the value is not a string, null included.
    j.get_to(out);
}
void take(const Tree& j, bool& out) {
    j.get_to(out);
}
// Numbers and enums share this overload. By the library's default an enum is read as its
// underlying integer, with no check that the value names an enumerator.
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void take(const Tree& j, T& out) {
    j.get_to(out);
}
// Dates arrive as JSON strings, so the text is copied out of the tree first and then parsed;
// value() is taken at once because the field needs a finished date.
void take(const Tree& j, json::DateTime& out) {
    out = json::DateTime::parse(j.get<std::string>()).value();
}
// These declarations have to stand before the templates that call take(). The overloads live in an
// unnamed namespace, which argument-dependent lookup does not search, so a template body finds
// only those declared above it. They also let the item types nest in whatever order the
// definitions come.
void take(const Tree& j, RoleItem& v);
void take(const Tree& j, GenderTypeItem& v);
void take(const Tree& j, VisibleStatusTypeItem& v);
void take(const Tree& j, AvatarItem& v);
void take(const Tree& j, AchievementItem& v);
void take(const Tree& j, BankItem& v);
void take(const Tree& j, PlayGiftItem& v);
void take(const Tree& j, RoomRoleItem& v);
void take(const Tree& j, RoomOperatorItem& v);
void take(const Tree& j, GameUserItem& v);
void take(const Tree& j, RoomItem& v);
void take(const Tree& j, FriendItem& v);
void take(const Tree& j, UserItem& v);
// Both container templates are declared before either body, so an optional holding a vector, or a
// vector of optionals, resolves to the right overload.
template <class T>
void take(const Tree& j, std::optional<T>& out);
template <class T>
void take(const Tree& j, std::vector<T>& out);

template <class T>
void take(const Tree& j, std::optional<T>& out) {
    // Null empties the optional. Any other value first replaces the content with a fresh default
    // T, so nothing from an earlier value survives in members the JSON leaves out.
    if (j.is_null()) {
        out.reset();
    } else {
        take(j, out.emplace());
    }
}

template <class T>
void take(const Tree& j, std::vector<T>& out) {
    // Clearing first makes the result hold just this array's elements. Each element is
    // default-built in place and then filled. A null value iterates zero times and so gives an
    // empty vector, not an error.
    out.clear();
    for (const auto& e : j) {
        take(e, out.emplace_back());
    }
}

// A missing key leaves the field as it was, which is its default when the caller starts from a
// fresh object. A key that is present but null still goes to take(), where the field's type
// decides what null means.
template <class T>
void pick(const Tree& j, const char* name, T& field) {
    const auto it = j.find(name);
    if (it != j.end()) {
        take(*it, field);
    }
}

// The member's name is also the JSON key, letter for letter, so isLogin and IsConfirmed keep their
// different capitals and renaming a member changes the key that is looked up. The macro expects
// the tree to be called j and the target v.
#define PICK(f) pick(j, #f, v.f)
void take(const Tree& j, RoleItem& v) {
    PICK(id);
    PICK(name);
    PICK(slug);
}
void take(const Tree& j, GenderTypeItem& v) {
    PICK(Slug);
    PICK(Name);
}
void take(const Tree& j, VisibleStatusTypeItem& v) {
    PICK(Slug);
    PICK(Name);
}
void take(const Tree& j, AvatarItem& v) {
    PICK(AvatarUrl);
    PICK(OriginalUrl);
}
void take(const Tree& j, AchievementItem& v) {
    PICK(Level);
    PICK(Name);
    PICK(Min);
    PICK(Max);
    PICK(Url);
}
// The user text has a null BankItem and the room list has none, so neither payload reaches this
// overload at run time; it must still compile because UserItem's members lead to it.
void take(const Tree& j, BankItem& v) {
    PICK(Guid);
    PICK(UserName);
    PICK(UserKey);
    PICK(Coin);
    PICK(WebCoin);
    PICK(GameCoin);
    PICK(Gem);
    PICK(XP);
    PICK(Level);
    PICK(BonusGameId);
    PICK(BonusAt);
    PICK(Achievement);
}
void take(const Tree& j, PlayGiftItem& v) {
    PICK(ProductKey);
    PICK(GiftId);
    PICK(SenderId);
    PICK(SenderName);
    PICK(SenderAvatar);
    PICK(RecipientId);
    PICK(RecipientName);
    PICK(RecipientAvatar);
    PICK(RecipientRoomId);
    PICK(RecipientType);
    PICK(CreatedAt);
}
void take(const Tree& j, RoomRoleItem& v) {
    PICK(id);
    PICK(name);
    PICK(slug);
}
void take(const Tree& j, RoomOperatorItem& v) {
    PICK(UserId);
    PICK(UserName);
    PICK(Roles);
}
void take(const Tree& j, GameUserItem& v) {
    PICK(Guid);
    PICK(PeerId);
    PICK(Username);
    PICK(roomRoles);
    PICK(Rooms);
}
// Each PICK is a separate search by name, so their order has no effect on the result. All 23 keys
// are present in roomList(), which makes 50 × 23 = 1150 successful look-ups per decode of the
// list.
void take(const Tree& j, RoomItem& v) {
    PICK(RoomID);
    PICK(Guid);
    PICK(Name);
    PICK(Description);
    PICK(Key);
    PICK(Level);
    PICK(GameCount);
    PICK(RoomType);
    PICK(RoomMode);
    PICK(IsPersistence);
    PICK(IsActive);
    PICK(IsPrivate);
    PICK(IsTesting);
    PICK(UserCount);
    PICK(UserMax);
    PICK(WithdrawMax);
    PICK(WithdrawMin);
    PICK(Created);
    PICK(Updated);
    PICK(OwnerId);
    PICK(OwnerName);
    PICK(Operators);
    PICK(Users);
}
void take(const Tree& j, FriendItem& v) {
    PICK(Id);
    PICK(Status);
    PICK(Sender);
    PICK(Recipient);
    PICK(UpdateAt);
    PICK(LastMessage);
    PICK(NewMessageCount);
}
// All 17 keys occur in kUser. Six of them are null there, so they end in the null handling of
// take(), and the nested work comes from GenderTypeItem, AvatarItem and the single entry in Roles.
void take(const Tree& j, UserItem& v) {
    PICK(UserName);
    PICK(GuestName);
    PICK(UserKey);
    PICK(UserMessage);
    PICK(Provider);
    PICK(isLogin);
    PICK(IsConfirmed);
    PICK(RaiseDropHand);
    PICK(IsMc);
    PICK(GenderTypeItem);
    PICK(VisibleStatusTypeItem);
    PICK(AvatarItem);
    PICK(BankItem);
    PICK(GameUserItem);
    PICK(PlayGiftItem);
    PICK(Roles);
    PICK(Friends);
}
#undef PICK

// The put() overloads mirror take(): each returns a subtree by value, and the caller moves it into
// its parent. The ordered tree type is used so that keys come out in the order they were inserted,
// not sorted.
OrderedTree put(const std::string& v) {
    return v;
}
// An enum becomes its underlying integer by the library's default, matching how take() reads it
// back.
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> OrderedTree put(const T& v) {
    return v;
}
OrderedTree put(const json::DateTime& v) {
    return v.text();
}
// As with take(), the overloads must be visible before the templates below, because lookup from a
// template body does not reach into the unnamed namespace later on.
OrderedTree put(const RoleItem& v);
OrderedTree put(const GenderTypeItem& v);
OrderedTree put(const VisibleStatusTypeItem& v);
OrderedTree put(const AvatarItem& v);
OrderedTree put(const AchievementItem& v);
OrderedTree put(const BankItem& v);
OrderedTree put(const PlayGiftItem& v);
OrderedTree put(const RoomRoleItem& v);
OrderedTree put(const RoomOperatorItem& v);
OrderedTree put(const GameUserItem& v);
OrderedTree put(const RoomItem& v);
OrderedTree put(const FriendItem& v);
OrderedTree put(const UserItem& v);
template <class T>
OrderedTree put(const std::optional<T>& v);
template <class T>
OrderedTree put(const std::vector<T>& v);

template <class T>
OrderedTree put(const std::optional<T>& v) {
    // An empty optional is written as an explicit null, so its key stays in the output. Naming
    // OrderedTree(nullptr) gives both branches the same type.
    return v ? put(*v) : OrderedTree(nullptr);
}
template <class T>
OrderedTree put(const std::vector<T>& v) {
    // Starting from array() matters for an empty vector: a default-built tree is null and would be
    // dumped as null instead of [].
    OrderedTree out = OrderedTree::array();
    for (const auto& e : v) {
        out.push_back(put(e));
    }
    return out;
}

// The first assignment turns the null j into an object, and each later one appends its key. The
// order of the PUT lines is therefore the key order of the dumped text.
#define PUT(f) j[#f] = put(v.f)
OrderedTree put(const RoleItem& v) {
    OrderedTree j;
    PUT(id);
    PUT(name);
    PUT(slug);
    return j;
}
OrderedTree put(const GenderTypeItem& v) {
    OrderedTree j;
    PUT(Slug);
    PUT(Name);
    return j;
}
OrderedTree put(const VisibleStatusTypeItem& v) {
    OrderedTree j;
    PUT(Slug);
    PUT(Name);
    return j;
}
OrderedTree put(const AvatarItem& v) {
    OrderedTree j;
    PUT(AvatarUrl);
    PUT(OriginalUrl);
    return j;
}
OrderedTree put(const AchievementItem& v) {
    OrderedTree j;
    PUT(Level);
    PUT(Name);
    PUT(Min);
    PUT(Max);
    PUT(Url);
    return j;
}
OrderedTree put(const BankItem& v) {
    OrderedTree j;
    PUT(Guid);
    PUT(UserName);
    PUT(UserKey);
    PUT(Coin);
    PUT(WebCoin);
    PUT(GameCoin);
    PUT(Gem);
    PUT(XP);
    PUT(Level);
    PUT(BonusGameId);
    PUT(BonusAt);
    PUT(Achievement);
    return j;
}
OrderedTree put(const PlayGiftItem& v) {
    OrderedTree j;
    PUT(ProductKey);
    PUT(GiftId);
    PUT(SenderId);
    PUT(SenderName);
    PUT(SenderAvatar);
    PUT(RecipientId);
    PUT(RecipientName);
    PUT(RecipientAvatar);
    PUT(RecipientRoomId);
    PUT(RecipientType);
    PUT(CreatedAt);
    return j;
}
OrderedTree put(const RoomRoleItem& v) {
    OrderedTree j;
    PUT(id);
    PUT(name);
    PUT(slug);
    return j;
}
OrderedTree put(const RoomOperatorItem& v) {
    OrderedTree j;
    PUT(UserId);
    PUT(UserName);
    PUT(Roles);
    return j;
}
OrderedTree put(const GameUserItem& v) {
    OrderedTree j;
    PUT(Guid);
    PUT(PeerId);
    PUT(Username);
    PUT(roomRoles);
    PUT(Rooms);
    return j;
}
// The lines follow the key order of roomList(), so a dumped room lists its keys as the input did.
// Moving a line moves the key in the text.
OrderedTree put(const RoomItem& v) {
    OrderedTree j;
    PUT(RoomID);
    PUT(Guid);
    PUT(Name);
    PUT(Description);
    PUT(Key);
    PUT(Level);
    PUT(GameCount);
    PUT(RoomType);
    PUT(RoomMode);
    PUT(IsPersistence);
    PUT(IsActive);
    PUT(IsPrivate);
    PUT(IsTesting);
    PUT(UserCount);
    PUT(UserMax);
    PUT(WithdrawMax);
    PUT(WithdrawMin);
    PUT(Created);
    PUT(Updated);
    PUT(OwnerId);
    PUT(OwnerName);
    PUT(Operators);
    PUT(Users);
    return j;
}
OrderedTree put(const FriendItem& v) {
    OrderedTree j;
    PUT(Id);
    PUT(Status);
    PUT(Sender);
    PUT(Recipient);
    PUT(UpdateAt);
    PUT(LastMessage);
    PUT(NewMessageCount);
    return j;
}
// Same key order as kUser; null members such as BankItem are written out again as null.
OrderedTree put(const UserItem& v) {
    OrderedTree j;
    PUT(UserName);
    PUT(GuestName);
    PUT(UserKey);
    PUT(UserMessage);
    PUT(Provider);
    PUT(isLogin);
    PUT(IsConfirmed);
    PUT(RaiseDropHand);
    PUT(IsMc);
    PUT(GenderTypeItem);
    PUT(VisibleStatusTypeItem);
    PUT(AvatarItem);
    PUT(BankItem);
    PUT(GameUserItem);
    PUT(PlayGiftItem);
    PUT(Roles);
    PUT(Friends);
    return j;
}
#undef PUT

template <class T>
T treeDecode(std::string_view text) {
    // Value-initialising matters because pick() skips absent keys, and plain numbers or flags
    // would otherwise be left unset.
    T out{};
    // The parsed tree is a temporary that lives until take() returns, so building and freeing it
    // both fall within the measured time. Malformed text makes parse throw.
    take(Tree::parse(text), out);
    return out;
}

// ---- benchmarks ------------------------------------------------------------

template <class T>
void mapperDecode(benchmark::State& state, std::string_view text) {
    // Each pass decodes from the raw text again, and DoNotOptimize keeps the compiler from
    // dropping a result that nothing reads.
    for (auto _ : state) {
        auto v = json::decode<T>(text);
        benchmark::DoNotOptimize(v);
    }
    // Total bytes over all passes, from which the library derives a throughput that can be
    // compared between payloads of different sizes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // A plain counter, not a rate: it shows the size of one payload next to its timing.
    state.counters["bytes"] = static_cast<double>(text.size());
}

template <class T>
void treeDecodeBench(benchmark::State& state, std::string_view text) {
    for (auto _ : state) {
        auto v = treeDecode<T>(text);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

template <class T>
void mapperEncode(benchmark::State& state, std::string_view text) {
    // Decoding happens once, before the loop, so only writing is timed.
    const T value = json::decode<T>(text).value();
    for (auto _ : state) {
        auto out = json::write(value);
        benchmark::DoNotOptimize(out);
    }
}

template <class T>
void treeEncode(benchmark::State& state, std::string_view text) {
    // The input comes from the mapper here too, so both writers start from the same object and
    // differ only in how they write it.
    const T value = json::decode<T>(text).value();
    for (auto _ : state) {
        // Both steps are timed together: copying the object into a tree and dumping that tree to a
        // string.
        auto out = put(value).dump();
        benchmark::DoNotOptimize(out);
    }
}

// The tokenizer under the mapper on its own: every token of the text.
void tokenizeAll(benchmark::State& state, std::string_view text) {
    for (auto _ : state) {
        // A tokenizer is used up by one walk through the text, so every pass starts a new one.
        json::Tokenizer t(text);
        std::size_t tokens = 0;
        for (auto token = t.next(); token != json::Tokenizer::Token::End; token = t.next()) {
            // The loop condition stops only at End, so an error token needs its own exit.
            // Returning right after failCheck also skips the throughput report for a failed run.
            if (token == json::Tokenizer::Token::Error) {
                quorva::bench::failCheck(state, "bad text");
                return;
            }
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// simdjson's On-Demand front end visiting every value, the least a mapper on
// top of it would do.
std::size_t visit(simdjson::ondemand::value v) {
    // The sum exists to make every read count towards a result. One is added for the value itself,
    // then something that depends on its content: the member "Slug":"female" adds 1 for its key, 1
    // for the value and 6 for the length, 8 in all.
    std::size_t n = 1;
    switch (v.type()) {
        case simdjson::ondemand::json_type::object:
            for (auto field : v.get_object()) {
                // On-Demand reads the text forward as it is asked, so the key has to be taken
                // before its value.
                n += field.unescaped_key().value().size() > 0 ? 1 : 0;
                n += visit(field.value());
            }
            break;
        case simdjson::ondemand::json_type::array:
            for (auto e : v.get_array()) {
                n += visit(e.value());
            }
            break;
        case simdjson::ondemand::json_type::string:
            n += std::string_view(v.get_string()).size();
            break;
        case simdjson::ondemand::json_type::number:
            // type() only looks at how the value starts; get_number() is what makes the digits be
            // parsed.
            n += v.get_number().value().is_double() ? 1 : 0;
            break;
        case simdjson::ondemand::json_type::boolean:
            n += bool(v.get_bool()) ? 1 : 0;
            break;
        case simdjson::ondemand::json_type::null:
            n += v.is_null() ? 1 : 0;
            break;
    }
    return n;
}

void onDemandWalk(benchmark::State& state, std::string_view text) {
    // Parser and padded copy are made once, outside the loop, so their buffers are reused. The
    // copy is needed because simdjson may read past the end of the text and requires spare bytes
    // there.
    simdjson::ondemand::parser parser;
    simdjson::padded_string padded(text);
    for (auto _ : state) {
        // A document is walked forward once, so every pass has to iterate the text afresh, which
        // includes indexing it.
        auto doc = parser.iterate(padded);
        std::size_t n = 0;
        // The root is a document and not a value, so visit() cannot take it and its two possible
        // shapes are opened here: an array for the rooms, an object for the user.
        if (doc.type() == simdjson::ondemand::json_type::array) {
            for (auto e : doc.get_array()) {
                n += visit(e.value());
            }
        } else {
            for (auto field : doc.get_object()) {
                // Root keys add their full length where nested ones add 1, so "IsMc":false adds 4
                // + 1 + 0 = 5.
                n += field.unescaped_key().value().size() + visit(field.value());
            }
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Built once during static initialisation, before the benchmarks run, and kept until exit, because
// they hold only views into it.
const std::string kRooms = roomList();

// These wrappers bind a payload, and further down also a type, to the plain function of one State
// argument that BENCHMARK registers.
void BM_UserTokenizeOnly(benchmark::State& s) {
    tokenizeAll(s, kUser);
}
void BM_UserWalkOnDemand(benchmark::State& s) {
    onDemandWalk(s, kUser);
}
void BM_Rooms50TokenizeOnly(benchmark::State& s) {
    tokenizeAll(s, kRooms);
}
void BM_Rooms50WalkOnDemand(benchmark::State& s) {
    onDemandWalk(s, kRooms);
}
BENCHMARK(BM_UserTokenizeOnly);
BENCHMARK(BM_UserWalkOnDemand);
BENCHMARK(BM_Rooms50TokenizeOnly);
BENCHMARK(BM_Rooms50WalkOnDemand);

void BM_UserDecodeMapper(benchmark::State& s) {
    mapperDecode<UserItem>(s, kUser);
}
void BM_UserDecodeTree(benchmark::State& s) {
    treeDecodeBench<UserItem>(s, kUser);
}
void BM_UserEncodeMapper(benchmark::State& s) {
    mapperEncode<UserItem>(s, kUser);
}
void BM_UserEncodeTree(benchmark::State& s) {
    treeEncode<UserItem>(s, kUser);
}
void BM_Rooms50DecodeMapper(benchmark::State& s) {
    mapperDecode<std::vector<RoomItem>>(s, kRooms);
}
void BM_Rooms50DecodeTree(benchmark::State& s) {
    treeDecodeBench<std::vector<RoomItem>>(s, kRooms);
}
void BM_Rooms50EncodeMapper(benchmark::State& s) {
    mapperEncode<std::vector<RoomItem>>(s, kRooms);
}
void BM_Rooms50EncodeTree(benchmark::State& s) {
    treeEncode<std::vector<RoomItem>>(s, kRooms);
}

// Each mapper case is registered just before its tree counterpart, so the pairs are listed side by
// side in the results.
BENCHMARK(BM_UserDecodeMapper);
BENCHMARK(BM_UserDecodeTree);
BENCHMARK(BM_UserEncodeMapper);
BENCHMARK(BM_UserEncodeTree);
BENCHMARK(BM_Rooms50DecodeMapper);
BENCHMARK(BM_Rooms50DecodeTree);
BENCHMARK(BM_Rooms50EncodeMapper);
BENCHMARK(BM_Rooms50EncodeTree);

}  // namespace
}  // namespace quorva::protocol
