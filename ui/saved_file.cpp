/*
 * WriteWholeFile writes through QSaveFile, which leaves the target untouched until commit.
 * FailedSaveText builds the failure message. AskPicturePath runs a save dialog whose chosen filter
 * decides both the picture format and the path's extension.
 */
#include "saved_file.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

bool WriteWholeFile(const QString& path, const QByteArray& data, QString* reason) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    // Each step runs only if the previous one succeeded, and a short write counts as a failure. An
    // uncommitted QSaveFile discards its temporary copy, so any existing file stays as it was.
    ok = ok && file.write(data) == data.size();
    ok = ok && file.commit();
    if (!ok && reason) *reason = file.errorString();
    return ok;
}

QString FailedSaveText(const QString& name, const QString& reason) {
    // An empty reason drops the colon and the reason part.
    return reason.isEmpty() ? QStringLiteral("Не удалось сохранить «%1».").arg(name)
                            : QStringLiteral("Не удалось сохранить «%1»: %2.").arg(name, reason);
}

namespace {

QString SuffixOf(PictureFormat f) { return f == PictureFormat::Svg ? QStringLiteral("svg") : QStringLiteral("png"); }

}  // namespace

std::optional<PictureChoice> AskPicturePath(QWidget* parent, const QString& title, const QString& baseName,
                                            PictureFormat first) {
    const QString png = QStringLiteral("PNG (*.png)"), svg = QStringLiteral("SVG (*.svg)");
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, svg});
    dialog.selectNameFilter(first == PictureFormat::Svg ? svg : png);
    dialog.setDefaultSuffix(SuffixOf(first));
    dialog.selectFile(baseName + QLatin1Char('.') + SuffixOf(first));
    // Keeps the default suffix in step with the filter as the user switches between filters.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(SuffixOf(filter == svg ? PictureFormat::Svg : PictureFormat::Png));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const PictureFormat format = dialog.selectedNameFilter() == svg ? PictureFormat::Svg : PictureFormat::Png;
    QString path = dialog.selectedFiles().constFirst();
    // The bytes are the filter's format: a name saying otherwise would lie
    // about them, so the format's extension is added.
    if (QFileInfo(path).suffix().compare(SuffixOf(format), Qt::CaseInsensitive) != 0)
        path += (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + SuffixOf(format);
    return PictureChoice{path, format};
}
