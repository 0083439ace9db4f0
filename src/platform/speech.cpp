#include "platform/speech.h"

#include "core/system/seam.h"
#include "platform/system_speech.h"
#include "platform/text_to_speech_engine.h"

#include <QTextToSpeech>

Q_LOGGING_CATEGORY(lcSpeech, "tarvell.speech")

void Speech::speak(const QString &text, bool interrupt)
{
    qCInfo(lcSpeech).noquote() << (interrupt ? "speak (interrupting):" : "speak:") << text;
    say(text, interrupt);
}

Speech &Speech::instance()
{
    // Lives to the end of the process: an engine thread may still be at work.
    static SystemSpeech *system = new SystemSpeech(
        [] {
            const QStringList installed = QTextToSpeech::availableEngines();
            QStringList engines;
            for (const QString &preferred : {QStringLiteral("speechd"), QStringLiteral("flite")})
                if (installed.contains(preferred))
                    engines << preferred;
            return engines;
        },
        [](const QString &engine) { return std::make_unique<TextToSpeechEngine>(engine); });
    return Seam<Speech>::get(*system);
}

void Speech::setInstance(Speech *speech)
{
    Seam<Speech>::install(speech);
}
