#pragma once

#include <QString>

// Whether the sound server that Qt's audio output plays through (PulseAudio,
// or a server speaking its protocol) can be reached from this process, asked
// the way Qt's audio output asks it: a connection to the default server, as
// the environment and the client configuration name it. The client library
// is loaded only when asked, so that a program that never asks does not pay
// for it. It may take a moment (a server can be started on demand): ask on a
// thread that may wait.
class AudioOutput
{
public:
    enum class Answer { Reachable, Unreachable, Unknown };

    // Unknown when the client library is not there to ask (nothing is known
    // then); `why` says why the server cannot be reached, or what is unknown.
    static Answer serverReachable(QString *why = nullptr);
};
