#include "platform/speech.h"

#include "core/system/seam.h"
#include "platform/system_speech.h"
#include "platform/voice_process.h"

Q_LOGGING_CATEGORY(lcSpeech, "tarvell.speech")

void Speech::speak(const QString &text, bool interrupt)
{
    qCInfo(lcSpeech).noquote() << (interrupt ? "speak (interrupting):" : "speak:") << text;
    say(text, interrupt);
}

Speech &Speech::instance()
{
    // Lives to the end of the process: its voice process is ended as the
    // program quits.
    static SystemSpeech *system = new SystemSpeech(
        []() -> SystemSpeech::Engines {
            // Which of them are installed, the voice process tells.
            if (VoiceProcess::program().isEmpty())
                return {{}, QStringLiteral("the voice process (tarvell-voice) is not installed")};
            return {{QStringLiteral("speechd"), QStringLiteral("flite")}, {}};
        },
        [](const QString &engine) { return std::make_unique<VoiceProcess>(VoiceProcess::program(), engine); });
    return Seam<Speech>::get(*system);
}

void Speech::setInstance(Speech *speech)
{
    Seam<Speech>::install(speech);
}
