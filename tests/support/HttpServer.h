#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HttpRequest {
    std::string method;
    // The path with its query.
    std::string target;
    std::string headers;
    std::string body;
};

struct HttpReply {
    enum class Ending {
        Whole,
        Unsized, // the whole body, but no "Content-Length"
        Cut,     // half of the body, then the connection closes
        Stalled, // half of the body, then nothing until the client leaves
    };

    std::string body;
    int status = 200;
    // "Name: value" each.
    std::vector<std::string> headers;
    Ending ending = Ending::Whole;
};

// A web server on a free port of the loopback interface. It answers one request at a time, with 404 unless told
// otherwise.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // `path` starts with a slash; a request's query plays no part in finding its reply.
    std::string Url(const std::string& path = "/") const;
    void Serve(const std::string& path, HttpReply reply);

    std::vector<HttpRequest> Requests() const;

private:
    void AcceptClients();
    void Answer(int client);
    // False once the client has left or the server is stopping.
    bool Receive(int client, std::string& bytes) const;
    bool WaitToRead(int socket) const;

    int m_Listener = -1;
    int m_StopSignal = -1;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::map<std::string, HttpReply> m_Replies;
    std::vector<HttpRequest> m_Requests;
    std::thread m_Thread;
};
