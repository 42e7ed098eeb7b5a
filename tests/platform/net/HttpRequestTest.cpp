/*
 * Runs real transfers against servers on this computer, trusting only the certificates that the
 * settings name. Most tests go through Fetch, which lets a transfer finish and then runs the one
 * frame that hands over its result. Expected responses are compared as error, status and body, in
 * that order. The last test drives its frames by hand, because it needs two requests waiting at
 * once.
 */
#include "platform/net/HttpRequest.h"

#include "engine/core/Files.h"
#include "loopback/LoopbackServer.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <httplib.h>

using namespace platform;
using namespace testing;

namespace {

class HttpRequestTest : public EngineTest {
protected:
    // Trusts the certificate of m_Server alone, so any other secure server a test starts is
    // refused until the test changes this setting.
    HttpRequestTest() { Settings::Get().m_CaFile = m_Server.CertificateFile(); }

    // Once the engine is no longer busy the transfer is over, yet the request must still count as
    // unfinished: results arrive only inside a frame, so game code never sees one change halfway
    // through its own work. One frame is then enough to complete it.
    HttpResponse Fetch(const std::string& address, const HttpOptions& options = {}) {
        const HttpRequest request(address, options);
        m_Engine->WaitWhileBusy();
        EXPECT_FALSE(request.IsDone()) << "only a frame may complete " << address;
        RunFrames();
        return request.GetResponse();
    }

    void Redirect(const std::string& path, const std::string& to) {
        m_Server.Handle(path, [to](const auto&, httplib::Response& response) { response.set_redirect(to); });
    }

    LoopbackServer m_Server;
};

TEST_F(HttpRequestTest, GetsAndPostsAndKeepsTheBodyOfAnErrorStatus) {
    m_Server.Handle("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.body = request.method + "|" + request.get_header_value("Authorization") + "|" + request.body;
    });
    EXPECT_THAT(Fetch(m_Server.Address("/echo")), FieldsAre("", 200, "GET||"));
    // Giving a body is what turns the request into a POST.
    EXPECT_EQ(Fetch(m_Server.Address("/echo"), {.m_PostBody = "a=1", .m_BearerToken = "t"}).m_Body,
              "POST|Bearer t|a=1");

    m_Server.Serve("/broken", "why", 500);
    // An error status fills in the error text but keeps status and body, unlike the failures in
    // the next test, which leave 0 and nothing.
    EXPECT_THAT(Fetch(m_Server.Address("/broken")), FieldsAre(Not(IsEmpty()), 500, "why"));
}

TEST_F(HttpRequestTest, FailsWithNothingForEveryKindOfBadHost) {
    LoopbackServer untrusted;
    LoopbackServer plain(LoopbackServer::Scheme::HTTP);
    untrusted.Serve("/file", "text");
    plain.Serve("/file", "text");
    // One byte more than the limit of 1000 that the requests below set.
    m_Server.Serve("/large", std::string(1001, 'x'));
    m_Server.ServeCutShort("/short", std::string(100, 'x'));
    Redirect("/down", plain.Address("/file"));
    Redirect("/local", "file:///etc/passwd");
    Redirect("/loop", "/loop");

    for (const std::string& address :
         {untrusted.Address("/file"), m_Server.Address("/large"), m_Server.Address("/short"), m_Server.Address("/down"),
          m_Server.Address("/local"), m_Server.Address("/loop"), std::string("file:///etc/passwd"),
          std::string("https://cdn.vantor.invalid/x"), m_Server.Address("/a\r\nHost: b")})
        EXPECT_THAT(Fetch(address, {.m_SizeLimit = 1000}), FieldsAre(Not(IsEmpty()), 0, "")) << address;
    // An empty body alone would not prove that nothing was sent. The plain server, target of the
    // redirect from "/down", and the server with the unknown certificate must not have received a
    // request either.
    EXPECT_THAT(plain.TakeRequests(), IsEmpty());
    EXPECT_THAT(untrusted.TakeRequests(), IsEmpty());
}

TEST_F(HttpRequestTest, ATokenGoesWithARedirectOnlyOnItsOwnHost) {
    LoopbackServer other;
    const std::string both = m_Folder.Path() + "/both.pem";
    // One file with both certificates makes both servers trusted, so the token missing after
    // "/away" is due to the change of server and not to a failed connection.
    engine::Files::Write(both, engine::Files::Read(m_Server.CertificateFile()).value() +
                                   engine::Files::Read(other.CertificateFile()).value());
    Settings::Get().m_CaFile = both;
    for (LoopbackServer* server : {&m_Server, &other})
        server->Handle("/who", [](const httplib::Request& request, httplib::Response& response) {
            response.body = "[" + request.get_header_value("Authorization") + "]";
        });
    Redirect("/here", m_Server.Address("/who"));
    Redirect("/away", other.Address("/who"));

    EXPECT_EQ(Fetch(m_Server.Address("/here"), {.m_BearerToken = "t"}).m_Body, "[Bearer t]");
    EXPECT_EQ(Fetch(m_Server.Address("/away"), {.m_BearerToken = "t"}).m_Body, "[]");
}

TEST_F(HttpRequestTest, FramesGoOnWhileAHostIsSilentAndTheTimeLimitEndsTheWait) {
    m_Server.ServeHeld("/slow", "late");
    const HttpRequest patient(m_Server.Address("/slow"), {.m_TimeLimit = std::chrono::minutes(10)});
    const HttpRequest hasty(m_Server.Address("/slow"), {.m_TimeLimit = std::chrono::milliseconds(50)});
    // Only the request with the 50 ms limit can end here, as the server holds back both answers.
    // The frames keep running meanwhile, and the patient request must survive the other's failure.
    while (!hasty.IsDone())
        RunFrames();
    EXPECT_FALSE(hasty.Succeeded());
    EXPECT_FALSE(patient.IsDone());

    m_Server.Release();
    m_Engine->WaitWhileBusy();
    RunFrames();
    EXPECT_EQ(patient.GetResponse().m_Body, "late");
}

} // namespace
