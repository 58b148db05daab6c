// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtInRussian.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

void sayQtsWordsInRussian()
{
    // Owned by the application object, which must exist before this call, so an installed
    // translator lives as long as it does.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
    // The folder beside the program is tried first; the first that loads ends the search.
    for (const QString& folder : {besideProgram, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}
