#pragma once
// The edition chooser `Tfrmjiaocai`, shown modally once per run shortly after the main window
// appears. The pupil picks one of the eleven textbook editions; "开始学习" loads it and is the
// window's only way out.

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumoro {

struct EditionChoice
{
    QString label; // as the chooser lists it
    QString settingsCode; // Data/systxt/Set<code>.ini
};

// The chooser's list in its order; item i shows the picture Data/systxt/<i+1>.jpg.
const std::array<EditionChoice, 11>& EditionChoices();

class Tfrmjiaocai final : public QDialog
{
    Q_OBJECT
public:
    // `start` runs with the chosen SettingsCode when the pupil presses "开始学习" (the main
    // window's loadjiaocai + showjiaocai); the chooser closes afterwards.
    using StartHandler = std::function<void(const QString& settingsCode)>;
    Tfrmjiaocai(const QString& programFolder, StartHandler start, QWidget* parent = nullptr);

    QString chosenCode() const { return m_chosenCode; }

    void FormShow();
    void cmb_chubanshePropertiesChange(int index);
    void btnmuluClick();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmb_chubanshe = nullptr;
    QLabel* img_jiaocai = nullptr;
    QPushButton* btnmulu = nullptr;
    QLineEdit* Edit1 = nullptr;

public Q_SLOTS:
    // Escape and the window system's close request do not leave the chooser.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void loadPicture(int index);

    QString m_programFolder;
    StartHandler m_start;
    QString m_chosenCode = QStringLiteral("PQ");
    bool m_leaving = false;
};

} // namespace lumoro
