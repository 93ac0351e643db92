/*
 * Tests when the game asks for a rating, which popup follows from the answer, and how a review is
 * sent. The fixture builds the Rate component with its three popups, and checkRate is called once
 * for each building finished. Sending is tested against a real HTTP server on this machine: the
 * request runs beside the ticks, so a test waits for it and then ticks once before it looks for
 * the result in the log.
 */
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "game/services/rating/rate.h"
#include "game/services/rating/rate_popups.h"
#include "services_fixture.h"

#include <httplib.h>

#include <thread>

namespace bw {
namespace {

/// An HTTP server on a free port of the loopback address, for as long as it lives.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler handler) {
        server_.Get("/reviews/save/", std::move(handler));
        // Binding here and not on the thread makes the port known before anyone asks for the
        // address.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, so it needs a thread of its own.
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop that comes before the server runs would be missed, and the thread would never end.
        for (int tries = 0; tries < 500 && !server_.is_running(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~LoopbackServer() {
        // Stopping makes the listening return. Joining first would wait forever.
        server_.stop();
        serving_.join();
    }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }
    // The constructor gives up waiting after 500 tries of 10 milliseconds, about 5 seconds, so a
    // test has to check this before it uses the address.
    bool running() const { return port_ > 0 && server_.is_running(); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread serving_;
};

class RatingTest : public ServicesTest {
protected:
    RatingTest() { Build(); }

    void Build() {
        Object& root = Object::Create("Rate");
        // Inactive while it is put together, so that its components come alive only once their
        // references are set.
        root.SetActive(false);
        rate = root.Add<Rate>();
        stars = root.Child("Stars").Add<RatePopup>();
        for (int i = 1; i <= 5; ++i) {
            Object& star = stars->object().Child(fmt::format("Star_{}", i));
            star.Add<StarElement>().ratePopup = stars;
            stars->stars.push_back(star.Child("Lit"));
        }
        stars->buttons = stars->object().Child("Send");
        form = root.Child("Form").Add<FormPopup>();
        store = root.Child("Store").Add<ItunesRatePopup>();
        rate->ratePopup = stars, rate->formPopup = form, rate->itunesRatePopup = store;
        for (Object* popup : {&stars->object(), &form->object(), &store->object()}) popup->SetActive(false);
        root.SetActive(true);
    }

    /// The popups that are open: stars, form and store.
    std::string Open() const {
        return fmt::format("{}{}{}", stars->object().activeSelf() ? "S" : "-", form->object().activeSelf() ? "F" : "-",
                           store->object().activeSelf() ? "T" : "-");
    }

    Ref<Rate> rate;
    Ref<RatePopup> stars;
    Ref<FormPopup> form;
    Ref<ItunesRatePopup> store;
};

TEST_F(RatingTest, TheStarsComeOnTheSecondBuildingAndTheStoreAgainForThoseWhoRateLater) {
    std::vector<std::string> shown;
    for (int building = 1; building <= 3; ++building) {
        rate->checkRate();
        shown.push_back(Open());
    }
    // Nothing at the first building, the stars at the second, and at the third they are still open
    // because nobody has answered.
    EXPECT_EQ(shown, (std::vector<std::string>{"---", "S--", "S--"}));

    // Touching a star only marks the choice and brings up the send button; the popup's own
    // SendRate below submits it, and three stars lead to the store.
    stars->object().Find("Star_3")->Get<StarElement>()->SendRate();
    std::vector<bool> lit;
    for (const auto& each : stars->stars) lit.push_back(each->activeSelf());
    EXPECT_EQ(lit, (std::vector{true, true, true, false, false}));
    EXPECT_TRUE(stars->buttons->activeSelf());
    stars->SendRate();
    EXPECT_EQ(Open(), "--T");

    store->Later();
    shown.clear();
    for (int building = 4; building <= 10; ++building) {
        rate->checkRate();
        shown.push_back(Open());
        rate->RateLater(); // Closes it again, and stays later.
    }
    // After "later" the store popup returns every fifth building: here at 4 and 9, and so at 14
    // after the restart below. Had the count been lost, the four buildings after it would have
    // brought up the stars.
    EXPECT_EQ(shown, (std::vector<std::string>{"--T", "---", "---", "---", "---", "--T", "---"}));

    // The choice survives a restart, since the prompt reads it as it is made.
    Preferences::Flush();
    RestartScripted();
    Build();
    for (int building = 11; building <= 14; ++building) rate->checkRate();
    EXPECT_EQ(Open(), "--T");
}

TEST_F(RatingTest, FewStarsLeadToTheFormAndItsLaterButtonEndsTheAsking) {
    rate->SetRate(2);
    EXPECT_EQ(Open(), "-F-");
    // Closes the form, so that the next low rating has to open it again.
    rate->RateLater();
    rate->SetRate(1);
    form->Later();
    EXPECT_EQ(Open(), "---");
    for (int building = 1; building <= 4; ++building) rate->checkRate();
    EXPECT_EQ(Open(), "S--") << "The stars at 2, and no store popup at 4 after the form's later";
}

TEST_F(RatingTest, TheFormReachesTheServerWithItsReviewAsOneValue) {
    // Filled on the server's thread and read on the test's, hence the lock. Both are declared
    // before the server, so they are still there when its destructor waits for that thread.
    std::vector<httplib::Params> received;
    std::mutex lock;
    LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock held(lock);
        received.push_back(request.params);
        response.set_content("saved", "text/plain");
    });
    ASSERT_TRUE(server.running());

    const int connections = Http::ConnectionsOpened();
    rate->statisticsUrl = server.address() + "/";
    rate->androidAppId = 77;
    // Full of characters that mean something in a query. Left unescaped, the "&" would split the
    // review into two values and the "#" would cut off the rest.
    const std::string review = "Slow & hard = bad? #1 50% ünd \"so\"+";
    rate->SetRate(2);
    rate->SendForm(review);
    EXPECT_EQ(Open(), "---");
    Http::WaitForRequests();
    Tick();
    EXPECT_TRUE(Logged("saved"));

    const std::scoped_lock held(lock);
    ASSERT_EQ(received.size(), 1u);
    const httplib::Params expected{{"rate", "2"}, {"review", review}, {"app_id", "77"}};
    // Compares the whole set of values, so an extra one made from a piece of the review would fail
    // as well.
    EXPECT_EQ(received[0], expected);
    EXPECT_EQ(Http::ConnectionsOpened(), connections + 1);
}

TEST_F(RatingTest, ARequestThatFailsOrHangsIsLoggedAndBlocksNoTick) {
    LoopbackServer server([](const httplib::Request& /*request*/, httplib::Response& response) {
        // Far longer than ten ticks take to run, so the answer cannot be there when the log is
        // first checked.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        response.set_content("late", "text/plain");
    });
    ASSERT_TRUE(server.running());

    rate->statisticsUrl = server.address();
    rate->SendForm("hello");
    Tick(10);
    EXPECT_FALSE(Logged("Rate sent")) << "The ticks ran on while the server kept its answer";
    Http::WaitForRequests();
    Tick();
    EXPECT_TRUE(Logged("Rate sent"));

    // An address that is no web address is refused without a connection.
    const int connections = Http::ConnectionsOpened();
    // The refusal has to show in the log, as the caller gets no other sign that the review went
    // nowhere.
    rate->statisticsUrl = "file:///etc";
    rate->SendForm("hello");
    Http::WaitForRequests();
    Tick();
    EXPECT_EQ(Http::ConnectionsOpened(), connections);
    EXPECT_TRUE(Logged("The rating was not received"));
}

} // namespace
} // namespace bw
