#pragma once
// A small activity that only a test build has: the pupil stamps the lesson's words one by one.
// It shows how an activity joins the program: this folder and one row of the tool bar
// (new_activity_test.cpp adds the row as app/activity_table.cpp would).

#include "services/program_state.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumoro {

class StampPage final : public QWidget
{
public:
    StampPage(ProgramState& state, QWidget* parent);

    // "盖章": the next word of the lesson gets its stamp.
    void btn_stampClick();

private:
    ProgramState& m_state;
    QLabel* lbl_word = nullptr;
    QPushButton* btn_stamp = nullptr;
    int m_next = 0;
};

} // namespace lumoro
