#pragma once

#include "loopback/LoopbackServer.h"

/// A loopback server laid out as a content host, with the root "127.0.0.1:port/ROOT".
class ContentHost : public LoopbackServer {
public:
    static std::string PathOf(const std::string& file, const std::string& root = "a");
    std::string Root(const std::string& root = "a") const { return Host() + "/" + root; }

    /// Serves a set's file, such as "tweakables.xml", and lists it in the root's "crc.json".
    void Publish(const std::string& file, const std::string& text, const std::string& root = "a");
    /// Writes and loads the settings of a game that trusts this host and starts from these of its roots.
    void PointGameHere(const std::vector<std::string>& roots = {"a"}) const;

private:
    /// By root, then by set.
    std::map<std::string, std::map<std::string, std::string>> m_Checksums;
};
