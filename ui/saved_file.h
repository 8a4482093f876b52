#pragma once
// A file the windows save: written whole or not at all, and a failure told
// in the system's own words, as the command line tells it.
#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

// False with *reason set (the system's words) where the file cannot be
// written; a file already there stays as it was.
bool WriteWholeFile(const QString& path, const QByteArray& data, QString* reason);

// "Не удалось сохранить «name»: reason."
QString FailedSaveText(const QString& name, const QString& reason);

enum class PictureFormat { Png, Svg };

struct PictureChoice {
    QString path;  // its extension agrees with format
    PictureFormat format;
};

// The save dialog for a picture, both formats offered and `first` chosen at
// the start. The format is the filter chosen; a name whose extension is not
// that format's gets it added. None where the dialog is cancelled.
std::optional<PictureChoice> AskPicturePath(QWidget* parent, const QString& title, const QString& baseName,
                                            PictureFormat first);
