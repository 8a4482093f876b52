#pragma once
// Answers a save dialog as a person would: a name typed in a folder, a
// file type picked where one is given, then Save.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

// Clicks `button` and answers the dialog it opens; false where none opened.
inline bool SaveThroughDialog(QAbstractButton* button, const QString& folder, const QString& name,
                              const QString& filter = QString()) {
    bool answered = false;
    int steady = 0;
    const QString wanted = QDir(folder).filePath(name);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (!filter.isEmpty() && dialog->selectedNameFilter() != filter) {
            // As picking it in the type list does.
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter);
            steady = 0;
            return;
        }
        // The dialog lists its folder on another thread and may put its
        // first name back once that is done: accept only a choice that
        // has held for a while (the suffix may already be added).
        const QStringList chosen = dialog->selectedFiles();
        if (chosen.size() != 1 || (chosen[0] != wanted && !chosen[0].startsWith(wanted + '.'))) {
            if (QDir(dialog->directory()) != QDir(folder)) dialog->setDirectory(folder);
            dialog->selectFile(name);
            // selectFile leaves the name field alone while it has focus.
            if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) field->setText(name);
            steady = 0;
            return;
        }
        if (++steady < 10) return;
        poll.stop();
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
        answered = true;
    });
    poll.start(10);
    QTest::mouseClick(button, Qt::LeftButton);
    return answered;
}
