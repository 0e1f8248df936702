#pragma once

#include <QString>
#include <QUrl>

class QApplication;

namespace bench {

// The three workspaces, each with a demo user of the stand-in service who signs into it.
enum class Workspace { Management, Resident, Console };

QString workspaceName(Workspace workspace);

struct WorkspacePageRun {
    Workspace workspace = Workspace::Management;
    int destination = 0;
    // For a dialog or a view of the page: what a person clicks on the shown page, in turn, each
    // once the one before shows its data; the last click is the one measured. Each is a path of
    // object names ("officeSections/segment-1"), the last one a prefix ("employeeFileCard-"),
    // and the first visible widget it names is clicked.
    QStringList clicks;
    // Whether the measured click reads from the service: its data is on screen only after that.
    bool clickReads = true;
    QUrl base;
    // Where the reads the page sent go, for the plain program to repeat.
    QString readsFile;
    // Where asked, what reloads the page (a click path, as above): once the measured stretch is
    // over it is clicked, and the memory is read again once the page shows its data anew.
    QString reloadClick;
    // Records were added to the page's list: an empty state is no data either.
    bool seeded = false;
    // Once the measured stretch is over (before a reload), the page's longest scroll bar is
    // dragged to its end in steps, as a person drags it, and the longest stall noted.
    bool dragScroll = false;
};

// In this process: signs in and shows the workspace. A page is measured from a click on its
// destination, picked while another one shows its data; a dialog from its last click, on its
// page with its data. Prints the PageSample once the data is on screen, and again with each step
// measured after it (a drag, a reload).
int measureWorkspacePage(QApplication& application, const WorkspacePageRun& run);

} // namespace bench
