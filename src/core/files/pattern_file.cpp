/*
 * Gives the pattern file its name within the preferences folder.
 */
#include "core/files/pattern_file.h"

const QString PatternFile::FileName = QStringLiteral("TVLPatternsSpec1.txt");
