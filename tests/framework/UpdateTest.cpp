/*
 * Runs the resource update against a local HTTP server and compares the data folder before and
 * after. The updater fetches files.txt, compares its entries with the folder, downloads what
 * differs and reports through the message bus, where m_View records it. Prepare sets up folder,
 * server and listener, and must come before Start. The end callback sets m_HasEnded, and waiting
 * on it steps the game along. A failed update must leave the folder exactly as it was.
 */
#include "engine/backend/Input.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/render/Camera.h"
#include "framework/AppConst.h"
#include "framework/BusListener.h"
#include "framework/startup/AppView.h"
#include "framework/startup/InitManager.h"
#include "framework/startup/UISheetLoading.h"
#include "framework/util/Util.h"
#include "framework/util/UtilScene.h"
#include "support/GameTest.h"
#include "support/HttpServer.h"
#include "ui/GuiCanvas.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

namespace fs = std::filesystem;
namespace Files = Engine::Files;
using namespace Framework;
using namespace testing;

namespace {

// Builds one entry of the list: path, MD5 digest and size in bytes, parted by bars.
std::string Line(const std::string& path, std::string_view bytes)
{
    return Engine::Format("{0}|{1}|{2}\n", path, Util::md5(bytes), bytes.size());
}

// The data folder holds "same" and "old"; the server has another "old" and a new "sub/new".
class Update : public GameTest {
protected:
    using Contents = std::map<std::string, std::string>;

    void SetUp() override
    {
        // The base class goes first, since Prepare needs its settings and data folder.
        GameTest::SetUp();
        Prepare();
    }

    void Prepare()
    {
        AppConst::GetSettings().resourceServer = m_Server.Url("");
        // Starting from an empty folder lets FolderContents be compared as a whole, so that a
        // stray file also fails a test.
        fs::remove_all(DataFolder());
        for (const auto& [name, bytes] : m_Before)
            Files::Write(DataFolder() / name, bytes);
        Serve("files.txt", {m_List});
        Serve("old", {"newer"});
        Serve("sub/new", {m_Large});
        m_View = &BusListener::Create(AppView::MessageList());
    }

    void Serve(const std::string& path, HttpReply reply) { m_Server.Serve("/gameresnew1/" + path, std::move(reply)); }

    void Start(UpdateFile::UpdatePredicate predicate = {})
    {
        // Both are reset before the call, because an update can end inside it and a later reset
        // would wipe that out.
        m_HasEnded = false;
        m_View->heard.clear();
        UpdateFile::StartUpdateResource(AppConst::WebUrl(), true, InitManager::MainToken, std::move(predicate),
                                        [this] { m_HasEnded = true; });
    }

    // The last notification.
    std::string RunUpdate()
    {
        Start();
        EXPECT_TRUE(WaitFor([this] { return m_HasEnded; }));
        // A few more frames let messages sent around the end arrive. At least one must have come,
        // as back() needs an element.
        Step(3);
        return m_View->heard.back();
    }

    Contents FolderContents() const
    {
        Contents contents;
        for (const std::string& file : Util::GetFiles(DataFolder(), "*", true))
            contents[fs::relative(file, DataFolder())] = Files::Read(file);
        return contents;
    }

    // These members are initialised in the order they are declared, and the later ones use the
    // earlier. The blank line inside m_List must be passed over.
    const std::string m_Large = std::string(300'000, 'x');
    const std::string m_List = Line("same", "kept") + Line("old", "newer") + "\r\n" + Line("sub/new", m_Large);
    const Contents m_Before{{"files.txt", "first list"}, {"old", "older"}, {"same", "kept"}};
    const Contents m_After{{"files.txt", m_List}, {"old", "newer"}, {"same", "kept"}, {"sub/new", m_Large}};
    HttpServer m_Server;
    Engine::Ref<BusListener> m_View;
    bool m_HasEnded = false;
};

TEST_F(Update, UnforcedItEndsAtOnceWithoutTheServer)
{
    // Without force the callback has already run when the call returns, so no frame is stepped
    // here.
    UpdateFile::StartUpdateResource(AppConst::WebUrl(), false, "token", [this] { m_HasEnded = true; });
    EXPECT_TRUE(m_HasEnded);
    EXPECT_THAT(m_View->heard, IsEmpty());
    EXPECT_THAT(m_Server.Requests(), IsEmpty());
}

TEST_F(Update, FetchesWhatDiffersAndNothingElse)
{
    EXPECT_EQ(RunUpdate(), "UpdateMessageEnd 更新完成!!");
    EXPECT_TRUE(FolderContents() == m_After);
    // The list comes first, then its entries in order; "same" is not requested because its digest
    // matches.
    EXPECT_THAT(m_Server.Requests(), ElementsAre(Field(&HttpRequest::target, "/gameresnew1/files.txt?v=20260601120000"),
                                                 Field(&HttpRequest::target, "/gameresnew1/old?v=20260601120000"),
                                                 Field(&HttpRequest::target, HasSubstr("/sub/new?v="))));
    // Progress counts files, not bytes: after "old", one of two is done, although it has just 5 of
    // the 300005 bytes.
    EXPECT_THAT(m_View->heard, Contains(EndsWith("/old?v=20260601120000|0.5")));
    EXPECT_THAT(m_View->heard, Contains(EndsWith(" kb/s|1|300005|300005")));

    EXPECT_EQ(RunUpdate(), "UpdateMessageEnd 更新完成!!");
    // Three requests came from the first update and one from the second, which asks for the list
    // and finds nothing to fetch.
    EXPECT_THAT(m_Server.Requests(), SizeIs(4));
}

TEST_F(Update, TheStampGoesByTheTwelveHourClock)
{
    // Hour 15 is written as 03 and midnight as 12, so two moments twelve hours apart share a
    // stamp.
    for (const auto& [hour, shown] : {std::pair(15, "03"), {0, "12"}}) {
        Engine::DateTime::SetRunStart(Engine::DateTime{2026, 6, 1, hour, 4});
        EXPECT_THAT(UpdateFile::GetRandom(), AllOf(SizeIs(14), StartsWith(Engine::Format("20260601{0}04", shown))));
    }
}

TEST_F(Update, AFileFinishedInAnEarlierUpdateIsAwaitedAgain)
{
    RunUpdate();
    // The first update has already completed "old" once. The second must wait for the new download
    // and not take that earlier completion for it.
    Files::Write(DataFolder() / "old", "damaged");
    Serve("old", {.body = "newer", .ending = HttpReply::Ending::Unsized});
    EXPECT_EQ(RunUpdate(), "UpdateMessageEnd 更新完成!!");
    EXPECT_TRUE(FolderContents() == m_After);
}

TEST_F(Update, AFailedDownloadChangesNothing)
{
    // In these cases "old" arrives intact, yet it must keep its former contents: nothing is put in
    // place until the whole update has succeeded. The reply with the wrong digest has the right
    // size, so the digest alone gives it away.
    const std::pair<const char*, HttpReply> replies[] = {
        {"missing", {.status = 404}},
        {"cut", {.body = m_Large, .ending = HttpReply::Ending::Cut}},
        {"wrong digest", {std::string(m_Large.size(), 'y')}},
        {"too long", {m_Large + m_Large}},
        {"stalled", {.body = m_Large, .ending = HttpReply::Ending::Stalled}},
    };
    for (const auto& [name, reply] : replies) {
        // Shortens the wait for a silent server. The setting stays changed, which is harmless as
        // this case is the last.
        if (reply.ending == HttpReply::Ending::Stalled)
            AppConst::GetSettings().downloadStallSeconds = 1;
        Serve("sub/new", reply);
        EXPECT_THAT(RunUpdate(), StartsWith("UpdateMessage 更新失败!>" + AppConst::WebUrl() + "sub/new?v=")) << name;
        EXPECT_TRUE(FolderContents() == m_Before) << name;
    }
}

TEST_F(Update, ABadListIsRefusedBeforeAnyFileIsFetched)
{
    const std::string good = Line("old", "newer");
    // Many of the lists open with a good entry, which must not be fetched either. The others hold
    // paths that leave the folder by "..", by a root, by a backslash or by a drive, a path named
    // twice, a missing or negative size, and a page that is no list.
    const HttpReply lists[] = {
        {.status = 500},
        {good + Line("../prefs.db", "x")},
        {good + Line("sub/../../escape", "x")},
        {good + Line((m_Folder.Path() / "absolute").string(), "x")},
        {good + Line("..\\escape", "x")},
        {good + Line("c:escape", "x")},
        {good + good},
        {good + "file|digest|\n"},
        {good + "file|digest|-1\n"},
        {"<html>Sign in to this network</html>"},
    };
    for (const HttpReply& list : lists) {
        Serve("files.txt", list);
        EXPECT_THAT(RunUpdate(), StartsWith("UpdateMessage 更新失败!>" + AppConst::WebUrl() + "files.txt?v="))
            << list.body;
        EXPECT_TRUE(FolderContents() == m_Before) << list.body;
    }
    // One request for each list shows that no file was asked for.
    EXPECT_THAT(m_Server.Requests(), SizeIs(std::size(lists)));
}

TEST_F(Update, OverMobileDataThePlayerDecides)
{
    m_Settings.reachability = Engine::Reachability::CarrierNetwork;
    for (const bool accepts : {true, false}) {
        // The scene is loaded afresh for each answer, so Prepare has to renew the folder and the
        // listener too.
        LoadDataAndScene();
        Prepare();
        Start(InitManager::OnNeedUpdateResource);
        ASSERT_TRUE(WaitFor(UISheetLoading::IsOpen));
        // While the question is open, ten frames pass and the folder must not change.
        Step(10);
        EXPECT_TRUE(FolderContents() == m_Before);

        const auto* button =
            Util::Child(&UISheetLoading::OpenSheet(), accepts ? "hint_box/confirm" : "hint_box/cancel");
        Engine::Input::InjectClick(
            Gui::GuiCanvas::WorldCamera()->WorldToScreenPoint(button->GetTransform()->Position()));
        // Declining quits the application and never calls the end callback, so the wait accepts
        // either outcome.
        ASSERT_TRUE(WaitFor([this] { return m_HasEnded || Engine::Application::IsQuitting(); }));
        EXPECT_EQ(m_HasEnded, accepts);
        EXPECT_TRUE(FolderContents() == (accepts ? m_After : m_Before));
    }
}

} // namespace
