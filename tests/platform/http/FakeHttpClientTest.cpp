/*
 * Checks a client that lets a test play the server: requests are recorded and stay open until
 * respond hands a result to one of them by address. Picture requests also get their body decoded,
 * as the result shows.
 */
#include <gtest/gtest.h>

#include "platform/http/FakeHttpClient.h"

namespace quorva::http {
namespace {

// Two requests share one address, so progress and the first answer must go to the older one and
// leave the second open.
TEST(FakeHttpClient, AnswersTheOldestOpenRequestOfAnAddress) {
    FakeHttpClient client;
    std::vector<std::string> order;
    auto first = client.get("u", [&](const HttpRequest& r) { order.push_back(r.result().text()); });
    auto second =
        client.get("u", [&](const HttpRequest& r) { order.push_back(r.result().text()); });
    EXPECT_TRUE(client.setProgress("u", 0.5f));
    EXPECT_FLOAT_EQ(first->progress(), 0.5f);

    EXPECT_TRUE(client.respond("u", {Outcome::Success, 200, "", {'a'}, std::nullopt}));
    EXPECT_TRUE(first->done());
    EXPECT_FALSE(second->done());
    EXPECT_TRUE(
        client.respond("u", {Outcome::HttpError, 404, "HTTP/1.1 404", {'b'}, std::nullopt}));
    // Both requests are finished by now, so nothing is left to answer and respond returns false.
    EXPECT_FALSE(client.respond("u", {}));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(second->result().status, 404);
    ASSERT_EQ(client.sent().size(), 2u);
    EXPECT_EQ(client.sent()[0].method, FakeHttpClient::Method::Get);
}

TEST(FakeHttpClient, PictureAnswersAreDecodedLikeTheRealClient) {
    FakeHttpClient client;
    // Two pixels of four bytes each, matching the 2 by 1 size.
    image::Image red{2, 1, {255, 0, 0, 255, 255, 0, 0, 255}};
    auto picture = client.getImage("p");
    auto garbage = client.getImage("g");
    client.respond("p", {Outcome::Success, 200, "", image::encodePng(red), std::nullopt});
    client.respond("g", {Outcome::Success, 200, "", {1, 2, 3}, std::nullopt});
    ASSERT_TRUE(picture->result().image.has_value());
    EXPECT_EQ(*picture->result().image, red);
    EXPECT_FALSE(garbage->result().image.has_value());
    EXPECT_FALSE(garbage->result().error.empty());
}

}  // namespace
}  // namespace quorva::http
