// The preferences toolbar: its one button, General, which stays pushed.

#include "F_Prefs.h"

#include "App.h"
#include "Resize.h"
#include "StoredPictures.h"
#include "Strings.h"

#include <QAction>
#include <QDir>
#include <QPixmap>
#include <QStackedWidget>
#include <QToolBar>

void F_Prefs::PrefsToolbar1_Open()
{
    GenButton = new QAction(this);
    GenButton->setObjectName(QStringLiteral("GenButton"));
    GenButton->setText(Strings::GeneralStr());
    // Without its picture the button shows its caption alone.
    if (!m_app.MyResourcesFolder.isEmpty())
        if (const Picture icon = OpenAsPictureWithMask(QDir(m_app.MyResourcesFolder).filePath(QStringLiteral("generalprefs.png"))))
            GenButton->setIcon(QPixmap::fromImage(*icon));
    // A toggle: a click flips it.
    GenButton->setCheckable(true);
    GenButton->setChecked(true);
    PrefsToolbar1->addAction(GenButton);
}

void F_Prefs::PrefsToolbar1_Action(QAction *item)
{
    if (item != GenButton)
        return;
    PP_Page->setCurrentIndex(0);
    // The click released the pushed button: it is pushed again.
    if (!GenButton->isChecked())
        GenButton->setChecked(true);
    resizeContent(contentSize);
}

void F_Prefs::resizeContent(QSize content)
{
    const QSize chrome = size() - m_content->size();
    Resize::Resize(this, content.width() + chrome.width(), content.height() + chrome.height(), 0);
}
