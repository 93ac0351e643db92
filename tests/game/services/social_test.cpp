/*
 * Runs the Facebook manager against scripted social and analytics services. A test sets the
 * outcome and reply text for a request, calls the manager, waits briefly for the reply to be
 * handled, and then reads the calls recorded, the messages received or the log. The reply tables
 * mix good answers with failed, cancelled and malformed ones, which must end in a refusal or in
 * nothing rather than a crash.
 */
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/facebook_manager.h"
#include "services_fixture.h"

namespace bw {
namespace {

/// Takes the replies to an invitation.
class InviteReceiver : public Component {
public:
    std::vector<std::string> replies;
    // Filled only by a kFriendInvited message, so it stays empty after a refusal.
    FacebookManager::InvitedFriend invited;

private:
    void OnMessage(const Message& message) override {
        replies.emplace_back(message.name);
        // The cast throws std::bad_any_cast if the argument holds another type, so the argument is
        // read only under the name that carries a friend.
        if (message.name == FacebookManager::kFriendInvited)
            invited = std::any_cast<FacebookManager::InvitedFriend>(message.argument);
    }
};

class SocialTest : public ServicesTest {
protected:
    // The base constructor has already installed the scripted services, so the manager is created
    // with them in place.
    SocialTest() : facebook(Make<FacebookManager>("FacebookManager")) {
        facebook.storePageUrl = "https://store.test/game";
    }

    // Belongs to the application that the constructor ran in. The restart test therefore makes a
    // new manager instead of using this one afterwards.
    FacebookManager& facebook;
};

TEST_F(SocialTest, InstallIsReportedOnceADevice) {
    Make<FacebookManager>("FacebookManager").Init();
    Wait(0.1f);
    EXPECT_EQ(scripted().social.CountOf("ActivateApp"), 2) << "The install and the activation";
    // The restart keeps the data folder but brings new scripted services, whose counts start
    // afresh. The 1 below is thus the second run's activation alone: the install is remembered on
    // disk and not reported again.
    RestartScripted();
    Make<FacebookManager>("FacebookManager").Init();
    Wait(0.1f);
    EXPECT_EQ(scripted().social.CountOf("ActivateApp"), 1);
}

TEST_F(SocialTest, ShareWaitsForALoginAndSharesOnTheNextPress) {
    // The first press only starts a login, and the text is not kept for later: after the wait
    // nothing has been shared. The second press finds the player signed in and shares, exactly
    // once.
    facebook.Publish("12000");
    EXPECT_EQ(scripted().social.CallsOf("LogIn"), std::vector<std::string>{"LogIn public_profile email user_friends"});
    Wait(0.1f);
    EXPECT_TRUE(scripted().social.shared.empty());
    facebook.Publish("12000");
    ASSERT_EQ(scripted().social.shared.size(), 1u);
    EXPECT_EQ(scripted().social.shared[0].description,
              "My company reached value of 12000 in Brackwold. Dare to beat my score?");
    EXPECT_EQ(scripted().social.shared[0].url, "https://store.test/game");
}

TEST_F(SocialTest, LoginRepliesThatAreRefusedCancelledOrUnreadableSignNobodyIn) {
    Make<QLAnalytics>("QLAnalytics");
    // Besides failure and cancellation, three successful requests carry useless replies: text that
    // is no JSON, an object without `is_logged_in`, and an array where an object is expected.
    const struct {
        Outcome outcome;
        std::string reply;
    } cases[] = {
        {Outcome::Fail, {}},
        {Outcome::Cancel, {}},
        {Outcome::Succeed, "<html>Bad gateway</html>"},
        {Outcome::Succeed, R"({"user":"x"})"},
        {Outcome::Succeed, "[1, 2]"},
    };
    for (const auto& each : cases) {
        scripted().social.outcome = each.outcome;
        scripted().social.replies["LogIn"] = each.reply;
        facebook.Login();
        Wait(0.1f);
    }
    // Checked once after all five cases, so a sign-in begun by any of them would show here.
    EXPECT_EQ(scripted().analytics.userProperties.Get("method"), "") << "No sign-in was started";
    EXPECT_TRUE(Logged("The log-in reply cannot be read"));

    // The same manager must still accept a good reply after the bad ones. The count of one SignIn
    // also covers the earlier cases, as the calls are not cleared in between.
    scripted().social.outcome = Outcome::Succeed;
    scripted().social.replies["LogIn"] = R"({"is_logged_in":true})";
    facebook.Login();
    Wait(0.5f);
    EXPECT_EQ(scripted().analytics.userProperties.Get("method"), "Facebook");
    EXPECT_EQ(scripted().analytics.CountOf("SignIn"), 1);
}

TEST_F(SocialTest, AnInvitationIsAnsweredWithTheFriendOrRefused) {
    Services::Social().accessToken = "token";
    // An invitation takes two steps: the request, then a lookup of the friend. Two recipients,
    // unreadable text, a friend without details, a failure and a cancellation each have to give
    // the single reply InvalidInvite.
    const struct {
        Outcome request;
        std::string requestReply;
        std::string userReply;
        std::string expected;
    } cases[] = {
        {Outcome::Succeed, R"({"request":"100","to":["200"]})", R"({"to":{"name":"Ada","id":"200"}})", "FriendInvited"},
        {Outcome::Succeed, R"({"request":"100","to":["200","201"]})", "", "InvalidInvite"},
        {Outcome::Succeed, "not json", "", "InvalidInvite"},
        {Outcome::Succeed, R"({"request":"100","to":["200"]})", R"({"to":""})", "InvalidInvite"},
        {Outcome::Fail, "", "", "InvalidInvite"},
        {Outcome::Cancel, "", "", "InvalidInvite"},
    };
    for (const auto& each : cases) {
        auto& receiver = Make<InviteReceiver>("Receiver");
        scripted().social.outcomes["Request"] = each.request;
        scripted().social.replies["Request"] = each.requestReply;
        // The lookup's path joins the request id and the recipient id from the first reply: "100"
        // and "200" give "/100_200".
        scripted().social.replies["/100_200"] = each.userReply;
        facebook.Invite(receiver.object());
        Wait(0.1f);
        // Comparing the whole list also catches a second reply to the same invitation.
        EXPECT_EQ(receiver.replies, std::vector{each.expected}) << each.requestReply;
        if (each.expected == "FriendInvited") {
            EXPECT_EQ(receiver.invited, (FacebookManager::InvitedFriend{{"userName", "Ada"}, {"userId", "200"}}));
        }
        // Each case has its own receiver, so replies cannot carry over into the next one.
        receiver.object().DestroyNow();
    }
    EXPECT_TRUE(Logged("Facebook invite error: invalid array"));
}

TEST_F(SocialTest, ThePageCheckAsksForMissingPermissionsAndSurvivesUnreadableReplies) {
    Services::Social().accessToken = "token";
    std::vector<bool> answers;
    // The event is static and the handler writes to a local by reference, so it must not be raised
    // once this test's `answers` is gone.
    FacebookManager::isFanResult.Add([&answers](bool fan) { answers.push_back(fan); });
    facebook.pageId = "42";
    // With `publish_actions` missing the manager logs in again and gives no answer yet; with both
    // permissions it goes on to the likes and answers once. An empty list or unreadable text leads
    // to neither.
    const struct {
        std::string permissions;
        int logins;  ///< Asked for the missing permissions.
        int answers; ///< Raised on `isFanResult`.
    } cases[] = {
        {R"({"data":[{"user_likes":1}]})", 1, 0},
        {R"({"data":[{"user_likes":1,"publish_actions":1}]})", 0, 1},
        {R"({"data":[]})", 0, 0},
        {"garbage", 0, 0},
    };
    for (const auto& each : cases) {
        // Both records are emptied for each case, so the expected numbers are per case and not
        // running totals.
        scripted().social.calls.clear();
        answers.clear();
        scripted().social.replies["/me/permissions?access_token=token"] = each.permissions;
        scripted().social.replies["/me/likes/42?access_token="] = R"({"data":[{"id":"42"}]})";
        facebook.isFan();
        Wait(0.1f);
        EXPECT_EQ(scripted().social.CountOf("LogIn"), each.logins) << each.permissions;
        EXPECT_EQ(Count(answers), each.answers) << each.permissions;
    }
}

} // namespace
} // namespace bw
