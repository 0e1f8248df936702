#pragma once

#include <Qt>

class QLabel;

namespace velmora {

// Makes `label`'s text selectable as `flags` say (by mouse and keyboard, with its copy menu, by
// default) from the moment a person reaches it: the pointer enters it, a press lands on it or it
// takes the focus. Until then it measures and draws its text without the text document a selectable
// label keeps, which a view of many selectable values would otherwise build and lay out for every
// one of them.
void makeSelectableOnDemand(QLabel* label,
                            Qt::TextInteractionFlags flags = Qt::TextSelectableByMouse
                                                             | Qt::TextSelectableByKeyboard);

} // namespace velmora
