#include "engine/platform/device.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/services_fixture.h"
#include "game/services/social/facebook_manager.h"
#include "game/ui/profiles/ui_profile_panel.h"

namespace bw {
namespace {

class CompanyPanelSharingTest : public ServicesTest {
protected:
    CompanyPanelSharingTest()
        : facebook(Make<FacebookManager>("FacebookManager")), panel(Make<UIProfilePanel>("Company")) {
        Device::Simulate(4096, "English");
        panel.profileName = panel.object().Child("Name").Add<Text>();
        panel.profileName->SetText("Hollin & Daughters");
    }

    std::vector<ScriptedAnalytics::Report> Shares() const {
        std::vector<ScriptedAnalytics::Report> shares;
        for (const auto& report : current->analytics.reports)
            if (report.name == "share") shares.push_back(report);
        return shares;
    }

    FacebookManager& facebook;
    UIProfilePanel& panel;
};

TEST_F(CompanyPanelSharingTest, EachShareReachesItsNetworkAndIsReportedWithTheShownName) {
    Services::Social().accessToken = "token";
    panel.ShareOnFacebook();
    ASSERT_EQ(scripted().social.shared.size(), 1u);
    EXPECT_EQ(scripted().social.shared[0].description, FacebookManager::ScoreMessage("0"));

    panel.shortMessagePage = "https://short.test";
    panel.ShareOnTwitter();
    EXPECT_TRUE(Logged("Would open https://short.test/intent/tweet?text=My%20company%20reached%20value%20of%200%20in"
                       "%20Brackwold.%20Dare%20to%20beat%20my%20score%3F"));

    const std::vector<ScriptedAnalytics::Report> shares = Shares();
    ASSERT_EQ(shares.size(), 2u);
    for (const auto& share : shares)
        EXPECT_EQ(share.parameters, (EventParameters{{"score", EventValue(std::string("0"))},
                                                     {"character", EventValue(std::string("Hollin & Daughters"))}}));
}

TEST_F(CompanyPanelSharingTest, WithNoServiceConnectedNothingIsOpenedAndNothingFails) {
    // The shipped settings leave the short-message network's address empty, and nobody is signed in.
    panel.ShareOnTwitter();
    panel.ShareOnFacebook();
    EXPECT_FALSE(Logged("Would open"));
    EXPECT_TRUE(scripted().social.shared.empty());
    EXPECT_EQ(scripted().social.CountOf("LogIn"), 1) << "A share while signed out asks for the sign-in";
    EXPECT_EQ(Shares().size(), 2u);
}

TEST_F(CompanyPanelSharingTest, TheLoginButtonSignsInOnlyWhoIsSignedOutAndTheInvitationAnswersThePanel) {
    panel.LoginOnFacebook();
    EXPECT_TRUE(Logged("UIProfilePanel LoginOnFacebook"));
    EXPECT_EQ(scripted().social.CountOf("LogIn"), 1);
    Services::Social().accessToken = "token";
    panel.LoginOnFacebook();
    EXPECT_TRUE(Logged("already logged in"));
    EXPECT_EQ(scripted().social.CountOf("LogIn"), 1);

    panel.InviteFriends();
    EXPECT_EQ(scripted().social.CountOf("Request"), 1);
    Wait(0.1f); // The reply reaches a panel that has nothing to do with it.
}

} // namespace
} // namespace bw
