/*
 * Checks the byte buffer and the cipher by themselves, then the client's connection against a
 * server that the test runs. SocketTest plays the server's part: it builds encrypted frames,
 * writes them to the client, and collects the accounts and connection codes that come out of
 * MessageManager in one list. Most socket tests start with LogIn, which leaves an open connection
 * and an empty list. Since the traffic runs beside the frames of the game, results are waited for
 * through Hear and not read at once.
 */
#include "engine/core/text/Json.h"
#include "engine/services/Ciphers.h"
#include "framework/AppConst.h"
#include "framework/network/MessageManager.h"
#include "framework/network/NetworkManager.h"
#include "support/GameTest.h"
#include "support/TcpServer.h"

#include <thread>

#include <gmock/gmock.h>

using namespace Framework;
using namespace std::literals;
namespace Ciphers = Engine::Ciphers;
using testing::ElementsAre;

TEST(ByteBuffer, KeepsTheByteOrdersOfTheWire)
{
    ByteBuffer out;
    out.WriteByte(0xfe);
    out.WriteShort(65'535);
    out.WriteInt(-2);
    out.WriteLong(0x0102030405060708);
    out.WriteFloat(1.5f);
    out.WriteDouble(-2);
    out.WriteString("中");
    out.WriteBytes("\0z"sv);
    // Integers go out with the low byte first, so -2 becomes fe ff ff ff, while floats and doubles
    // go out with the high byte first, so 1.5 becomes 3f c0 00 00. A string has a length of two
    // bytes, counted in bytes and not characters (3 here), and a block of bytes has a length of
    // four.
    EXPECT_EQ(out.ToBytes(),
              "\xfe\xff\xff\xfe\xff\xff\xff\x08\x07\x06\x05\x04\x03\x02\x01\x3f\xc0\0\0\xc0\0\0\0\0\0\0\0"
              "\x03\0中\x02\0\0\0\0z"sv);

    // The offset of 4 passes over "skip", as reading may start inside a larger buffer.
    ByteBuffer in("skip" + out.ToBytes(), 4);
    EXPECT_EQ(in.ReadByte(), 0xfe);
    EXPECT_EQ(in.ReadShort(), 65'535);
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadLong(), 0x0102030405060708);
    EXPECT_EQ(in.ReadFloat(), 1.5f);
    EXPECT_EQ(in.ReadDouble(), -2);
    EXPECT_EQ(in.ReadString(), "中");
    EXPECT_EQ(in.ReadBytes(), "\0z"sv);
    EXPECT_THROW(in.ReadByte(), Engine::DataError);
}

TEST(ByteBuffer, RefusesLengthsThatDoNotFit)
{
    // The length says 3 and only 2 bytes follow.
    EXPECT_THROW(ByteBuffer("\x03\0xy"sv).ReadString(), Engine::DataError);
    // The largest positive length and, below, -1: neither may wrap round in the check against the
    // bytes that are left.
    EXPECT_THROW(ByteBuffer("\xff\xff\xff\x7fxy"sv).ReadBytes(), Engine::DataError);
    EXPECT_THROW(ByteBuffer("\xff\xff\xff\xffxy"sv).ReadBytes(), Engine::DataError);
    // Two bytes from offset 2 would end at 4, one past the three that there are.
    EXPECT_THROW(ByteBuffer("xyz", 2, 2), Engine::DataError);
    // One more than the two-byte length can express.
    EXPECT_THROW(ByteBuffer().WriteString(std::string(65'536, 'x')), std::length_error);
}

TEST(Xxtea, AgreesWithKnownVectors)
{
    const std::string text = "Hello World! 你好，中国！";
    const std::string cipher = Ciphers::FromBase64("QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
    EXPECT_EQ(Ciphers::XxteaEncrypt(text, "1234567890"), cipher);
    EXPECT_EQ(Ciphers::XxteaDecrypt(cipher, "1234567890"), text);
    // A wrong key has to be noticed, not answered with garbled text.
    EXPECT_THROW(Ciphers::XxteaDecrypt(cipher, "1234567891"), Engine::DataError);

    // Only 16 bytes of a key count, and every amount of padding comes off again.
    for (std::size_t length = 0; length <= 9; ++length) {
        const std::string sealed = Ciphers::XxteaEncrypt(text.substr(0, length), "0123456789abcdef and more");
        EXPECT_EQ(Ciphers::XxteaDecrypt(sealed, "0123456789abcdef"), text.substr(0, length));
    }
}

// A launched game whose socket settings point at a server owned by the test, with handlers that
// write down what arrives.
class SocketTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Launch();
        AppConst::GetSettings().socketPort = m_Server.Port();
        // An id that already has a handler refuses another, so the login answer has to be freed
        // before the test can listen for it.
        MessageManager::UnregisterMsgEvent(MessageId::R2C_Login);
        MessageManager::RegisterMsgEvent(static_cast<int>(MessageId::R2C_Login), [this](int, Message* message) {
            m_Heard.push_back(dynamic_cast<S2CMSGLogin&>(*message).Account);
        });
        // The codes go into the same list as the accounts, so their order relative to the messages
        // can be checked too.
        for (const int code : {Protocal::Exception, Protocal::Disconnect})
            MessageManager::RegisterMsgEvent(code, [this](int id, Message*) { m_Heard.push_back(id); });
    }

    // Encrypts a message and puts the length of the result in front, low byte first: a payload of
    // 300 bytes starts with 44 and 1, as 300 is 1 * 256 + 44.
    static std::string Frame(std::string_view message)
    {
        const std::string payload = Ciphers::XxteaEncrypt(message, "Wq7mPzR3tYvN8cXe");
        return std::string{char(payload.size() % 256), char(payload.size() / 256)} + payload;
    }

    // The message id comes first, low byte first, and then the account as a four-byte integer, of
    // which only the lowest byte is set.
    static std::string LoginAnswer(char account) { return Frame("\x12\x27"s + account + "\0\0\0"s); }

    // The same message always encrypts to the same bytes, so frames can be compared without
    // decrypting them.
    void ExpectFrame(std::string_view message) { EXPECT_TRUE(m_Server.Read(Frame(message).size()) == Frame(message)); }

    void LogIn()
    {
        NetworkManager::Instance().SendConnect();
        m_Server.Accept();
        // An answer can only be heard after the opening of the connection.
        m_Server.Write(LoginAnswer(1));
        EXPECT_THAT(Hear(1), ElementsAre(1));
        // The client sends its login by itself once connected: the id, then a name of 7 bytes
        // behind its two-byte length.
        ExpectFrame("\x11\x27\x07\0Morvane"sv);
    }

    // The accounts and connection codes that arrive next.
    std::vector<int> Hear(std::size_t count)
    {
        EXPECT_TRUE(WaitFor([&] { return m_Heard.size() >= count; }));
        // One more frame gives a surplus message the chance to show up and fail the comparison.
        // The list is then emptied for the next call.
        Step();
        return std::exchange(m_Heard, {});
    }

    TcpServer m_Server;
    std::vector<int> m_Heard;
};

TEST_F(SocketTest, CallsNobodyUntilAskedAndThenLogsInOnce)
{
    RunFor(5);
    EXPECT_FALSE(m_Server.HasCaller());
    // Sending without a connection logs an error and does not open one.
    C2SMSGLogin().Send();
    EXPECT_EQ(TakeErrors("client.connected----->>false"), 1);

    LogIn();
    // Asking again while connected changes nothing: the next answer arrives over the old
    // connection, and no second caller turns up.
    NetworkManager::Instance().SendConnect();
    m_Server.Write(LoginAnswer(2));
    EXPECT_THAT(Hear(1), ElementsAre(2));
    EXPECT_FALSE(m_Server.HasCaller());
    EXPECT_FALSE(MessageManager::RegisterMsgEvent(Protocal::Connect, [](int, Message*) {}));
}

TEST_F(SocketTest, DeliversJoinedAndSplitFramesOnceAndInOrder)
{
    LogIn();
    // Hearing the whole frame shows that the piece behind it has been read before the rest is sent.
    const std::string split = LoginAnswer(4);
    // The cut falls at every place inside the frame, including between the two bytes of its
    // length.
    for (std::size_t cut = 1; cut < split.size(); ++cut) {
        m_Server.Write(LoginAnswer(2) + LoginAnswer(3) + split.substr(0, cut));
        EXPECT_THAT(Hear(2), ElementsAre(2, 3)) << cut;
        m_Server.Write(split.substr(cut));
        EXPECT_THAT(Hear(1), ElementsAre(4)) << cut;
    }

    // An unknown message longer than a read, and one whose body is cut short, cost only themselves.
    m_Server.Write(Frame(std::string(60'000, 'x')) + Frame("\x12\x27\x01") + LoginAnswer(5));
    EXPECT_THAT(Hear(1), ElementsAre(5));
    EXPECT_EQ(TakeErrors("runs past the end"), 1);
}

TEST_F(SocketTest, GarbageEndsTheConnectionAndLeavesNothingToTheNext)
{
    // In turn: a payload that does not decrypt, one whose length is no multiple of four, an empty
    // one, and a message too short to hold an id. The answer behind the garbage must not be heard,
    // and the login of the next round shows that no bytes were left over.
    for (const std::string& garbage : {"\x08\0garbage!"s, "\x05\0xxxxx"s, "\0\0"s, Frame("x")}) {
        LogIn();
        m_Server.Write(LoginAnswer(2) + garbage + LoginAnswer(3));
        EXPECT_THAT(Hear(2), ElementsAre(2, Protocal::Exception));
        EXPECT_EQ(TakeErrors("Distype:>Exception"), 1);
    }
}

TEST_F(SocketTest, ReportsAHangUpARefusalAndAMissingHost)
{
    LogIn();
    m_Server.HangUp();
    // An orderly close by the server is reported as Disconnect, while a refused connection below
    // is an Exception.
    EXPECT_THAT(Hear(1), ElementsAre(Protocal::Disconnect));
    EXPECT_EQ(TakeErrors("Connection was closed by the server:>bytesRead < 1 Distype:>Disconnect"), 1);

    // Taken for an open connection, it would also log that the login could not be sent.
    m_Server.StopListening();
    NetworkManager::Instance().SendConnect();
    EXPECT_THAT(Hear(1), ElementsAre(Protocal::Exception));
    EXPECT_EQ(TakeErrors("Distype:>Exception"), 1);

    AppConst::GetSettings().socketAddress = "";
    NetworkManager::Instance().SendConnect();
    EXPECT_EQ(TakeErrors("host invalid"), 1);
}

TEST_F(SocketTest, SendsFramesInOrderUpToTheClosingAndRefusesOneTooLong)
{
    LogIn();
    // With its length word, the longest message makes a payload of 65,532 bytes.
    std::vector<std::string> messages{std::string(65'528, 'x')};
    for (int i = 0; i < 200; ++i)
        messages.push_back(std::to_string(i));

    // One byte more is padded to 65,532 and gets the four bytes of the length word, which makes
    // 65,536, one beyond what the two-byte frame length can hold.
    NetworkManager::Instance().SendMessage(ByteBuffer(std::string(65'529, 'x')));
    EXPECT_EQ(TakeErrors("65536 bytes is too long"), 1);
    // Reading on a second thread keeps the server taking bytes while the client sends. The thread
    // is declared after the messages it reads, so it is joined before they are destroyed.
    const std::jthread reader([&] {
        for (const std::string& message : messages)
            ExpectFrame(message);
    });
    for (const std::string& message : messages)
        NetworkManager::Instance().SendMessage(ByteBuffer(message));
    // Closing right after the last send must not lose what is still waiting to go out.
    NetworkManager::Instance().CloseSocket();
}
