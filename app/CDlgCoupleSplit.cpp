// The couple's split in the window: the other file read, the split shown,
// applied to the form and written to the other file.
#include "app/CDlgCoupleSplit.h"

#include <sys/stat.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/SettlementSheet.h"
#include "inputs/CoupleText.h"
#include "inputs/HouseholdRules.h"
#include "results/ReportFile.h"

namespace wendrup {
namespace {

// Compares how a working couple's family is claimed now with the cheapest way to divide it, and
// applies the cheaper one. The form's values are turned into input file text and read back, so
// both spouses arrive as the same kind of data. Choosing a file runs the checks, the search and
// the display in turn, and each step relies on the one before having stored its result. Applying
// writes the other spouse's file first and only then hands the form its new household.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString Letter(Side side) { return QString(QChar(SideLetter(side))); }

// "B가 공제", with "(자녀양육비 A)" when the other spouse takes it.
QString ClaimText(const CoupleClaim& claim, size_t i) {
  // basic and child_care are indexed by the person's position in the couple's list, the same index
  // as the table row.
  QString text = Letter(claim.basic[i]) + QStringLiteral("가 공제");
  // An unset child_care means there is nothing to add; it is tested before it is dereferenced.
  if (claim.child_care[i] && *claim.child_care[i] != claim.basic[i])
    text += QStringLiteral(" (자녀양육비 ") + Letter(*claim.child_care[i]) + ')';
  return text;
}

// "환급 297,110원" or "납부 3,129,016원".
QString RefundText(int64_t line67) {
  // A positive line67 is tax to pay, otherwise a refund shown without its sign: -297110 is passed
  // on as 297110. Zero counts as a refund.
  return line67 > 0 ? QStringLiteral("납부 ") + FromUtf8(WonText(line67))
                    : QStringLiteral("환급 ") + FromUtf8(WonText(-line67));
}

}  // namespace

// Without a household, or when the form's own text cannot be read, own_ stays empty and the file
// button is disabled; the dialog then only shows the problem and can be closed.
CDlgCoupleSplit::CDlgCoupleSplit(const FieldValues& fields,
                                 const std::optional<Household>& household, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("맞벌이 배분"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(QStringLiteral(
      "이 양식이 A, 배우자가 저장한 입력 파일이 B입니다. 두 사람의 가족(부모, 자녀, 형제자매)을 "
      "누가 공제할 때 두 사람의 결정세액 합계가 가장 적은지 모든 배분을 따져 보여 줍니다."));
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* file_line = new QHBoxLayout;
  file_ = new QLabel(QStringLiteral("배우자의 입력 파일: (고르지 않음)"));
  // A file's name and the persons' labels are the person's text, never markup.
  file_->setTextFormat(Qt::PlainText);
  choose_button_ = new QPushButton(QStringLiteral("배우자 파일 선택(&F)..."));
  file_line->addWidget(file_, 1);
  file_line->addWidget(choose_button_);
  layout->addLayout(file_line);

  table_ = new QTableWidget(0, 4);
  table_->setHorizontalHeaderLabels({QStringLiteral("가족"), QStringLiteral("입력대로"),
                                     QStringLiteral("최선의 배분"), QStringLiteral("까닭")});
  table_->setAccessibleName(QStringLiteral("누가 누구를 공제하는가"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setMinimumSize(720, 160);
  layout->addWidget(table_, 1);
  layout->addSpacing(6);

  totals_ = new QLabel;
  totals_->setTextFormat(Qt::PlainText);
  totals_->setWordWrap(true);
  totals_->setAccessibleName(QStringLiteral("두 사람의 결과"));
  totals_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  layout->addWidget(totals_);
  problem_ = new QLabel;
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  problem_->setAccessibleName(QStringLiteral("확인할 점"));
  // Only the text colour changes, on a copy of the label's palette; the other roles stay as they
  // were.
  QPalette palette = problem_->palette();
  palette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
  problem_->setPalette(palette);
  problem_->hide();
  layout->addWidget(problem_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  apply_ = new QPushButton(QStringLiteral("적용(&A)"));
  apply_->setToolTip(QStringLiteral("이 양식의 가족 명세를 바꾸고 배우자의 파일을 고쳐 씁니다"));
  // Stays off until ShowSplit finds a split that moves someone.
  apply_->setEnabled(false);
  auto* close = new QPushButton(QStringLiteral("닫기"));
  buttons->addWidget(apply_);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(choose_button_, &QPushButton::clicked, this, &CDlgCoupleSplit::Choose);
  connect(apply_, &QPushButton::clicked, this, &CDlgCoupleSplit::Apply);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  // The early returns below leave the focus here, since the file button is disabled in those
  // cases.
  close->setFocus();
  if (!household) {
    choose_button_->setEnabled(false);
    ShowProblem(
        QStringLiteral("이 양식에 가족 명세가 없습니다: 먼저 '가족 명세...'에서 본인을 "
                       "입력하고 적용하십시오"));
    return;
  }
  // The form's fields but those its household decides, as its file holds them.
  FieldValues own = fields;
  // Fields the household decides are cleared, because the household itself goes into the text and
  // the values would otherwise be stated twice.
  const FieldSet decided = HouseholdFields(*household);
  for (int i = 0; i < kFieldCount; ++i)
    if (decided.test(i)) own[i].reset();
  Result<CoupleFile> read = ReadCoupleFile(
      "이 양식", InputFileText(TheSettlementSheet().Year(), own, &*household), Audience::Window);
  if (!read.Ok()) {
    choose_button_->setEnabled(false);
    ShowProblem(FromUtf8(read.Message()));
    return;
  }
  // From here on UseOtherFile can work; it refuses while own_ is empty.
  own_ = std::move(read.Value());
  own_->lines_named = false;
  choose_button_->setDefault(true);
  choose_button_->setFocus();  // the first thing to do
}

void CDlgCoupleSplit::ShowProblem(const QString& text) {
  problem_->setText(text);
  problem_->setVisible(!text.isEmpty());
}

void CDlgCoupleSplit::Choose() {
  // Starts in the folder of the last file that was accepted; a file that failed its checks does
  // not change it.
  const QString dir = other_path_.isEmpty() ? QString() : QFileInfo(other_path_).absolutePath();
  const QString path =
      choose_ ? choose_()
              : QFileDialog::getOpenFileName(this, QStringLiteral("배우자의 입력 파일"), dir,
                                             QStringLiteral("입력 파일 (*.txt);;모든 파일 (*)"));
  // An empty path means the choice was cancelled, and the split already shown stays.
  if (!path.isEmpty()) UseOtherFile(path);
}

bool CDlgCoupleSplit::UseOtherFile(const QString& path) {
  // Everything from an earlier file goes first, so that a failure below cannot leave an old split
  // on show or ready to apply.
  split_.reset();
  other_.reset();
  apply_->setEnabled(false);
  table_->setRowCount(0);
  totals_->clear();
  if (!own_) return false;
  const std::string local = QFile::encodeName(path).toStdString();
  const Result<std::string> text = ReadInputFile(local, true);  // never a FIFO that hangs
  // A failure to read the file is carried into the same result type as a failure to parse it, so
  // one check below handles both.
  Result<CoupleFile> read = text.Ok()
                                ? ReadCoupleFile(Quoted(QFileInfo(path).fileName().toStdString()),
                                                 text.Value(), Audience::Window)
                                : Result<CoupleFile>(text.Fault());
  // Set before the check, so the label names the file that the problem is about.
  file_->setText(QStringLiteral("배우자의 입력 파일: ") + path);
  if (!read.Ok()) {
    ShowProblem(FromUtf8(read.Message()));
    return false;
  }
  const Couple couple = CoupleOf(*own_, read.Value());
  if (const std::optional<CoupleProblem> problem = FindCoupleProblem(couple)) {
    ShowProblem(FromUtf8(DescribeCoupleProblem(*problem, *own_, read.Value())));
    return false;
  }
  // other_ and other_path_ change together and only after both checks, because Apply writes to
  // this path what it derives from that content.
  other_ = std::move(read.Value());
  other_path_ = path;
  QApplication::setOverrideCursor(Qt::WaitCursor);  // a family of 16 takes a moment
  split_ = BestCoupleSplit(couple).Value();
  QApplication::restoreOverrideCursor();
  ShowProblem({});
  ShowSplit();
  return true;
}

void CDlgCoupleSplit::ShowSplit() {
  const Couple couple = CoupleOf(*own_, *other_);
  // This order of persons gives the index i used for the table rows, the claims and the warnings.
  const std::vector<Person> persons = couple.Persons();
  const CoupleSettlement best = SettleCouple(couple, split_->best);
  const CoupleSettlement entered = SettleCouple(couple, split_->as_entered);
  table_->setRowCount(static_cast<int>(persons.size()));
  for (size_t i = 0; i < persons.size(); ++i) {
    const int row = static_cast<int>(i);
    QString why = FromUtf8(OtherClaimText(*split_, i));
    if (const std::string care = OtherCareText(*split_, i); !care.empty())
      why += QStringLiteral("; ") + FromUtf8(care);
    const QString cells[] = {FromUtf8(PersonName(persons[i])), ClaimText(split_->as_entered, i),
                             ClaimText(split_->best, i), why};
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == 3) item->setToolTip(FromUtf8(ClaimedForText(split_->best, best, i)));
      table_->setItem(row, column, item);
    }
  }
  table_->resizeColumnsToContents();

  QString text;
  for (const Side side : {Side::A, Side::B}) {
    text += Letter(side) +
            (side == Side::A ? QStringLiteral("(이 양식): ") : QStringLiteral("(배우자 파일): "));
    text += QStringLiteral("입력대로 ") + RefundText(entered.Of(side).line67) +
            QStringLiteral(", 최선의 배분으로 ") + RefundText(best.Of(side).line67) + '\n';
  }
  text += QStringLiteral("두 사람의 결정세액 합계: 입력대로 ") +
          FromUtf8(WonText(split_->as_entered_total)) + QStringLiteral(", 최선의 배분으로 ") +
          FromUtf8(WonText(split_->best_total)) + '\n';
  // With no saving, the text says the split as entered is already the lowest.
  text += split_->Saving() > 0 ? QStringLiteral("절세액: ") + FromUtf8(WonText(split_->Saving()))
                               : QStringLiteral("입력대로가 가장 적습니다");
  // Applying cannot carry these over: the household has no place for child care claimed apart from
  // the person, so the text asks for a change by hand.
  for (const size_t i : ChildCareApart(split_->best))
    text += QStringLiteral("\n주의: ") + FromUtf8(PersonName(persons[i])) +
            QStringLiteral("의 자녀양육비는 ") + Letter(*split_->best.child_care[i]) +
            QStringLiteral(
                "가 받아야 하지만 가족 명세에는 적을 수 없습니다: 그 배우자의 "
                "'30.자녀양육비' 인원을 직접 늘려야 합니다");
  // Only a caution; it does not keep the split from being applied.
  for (const Side side : SpousesWithinIncomeLimit(couple))
    text += QStringLiteral("\n주의: ") + Letter(side) +
            QStringLiteral(
                "의 총급여가 부양가족 소득 한도 안이라 배우자공제 대상일 수 있습니다: "
                "이 계산은 두 사람을 모두 근로자로 봅니다");
  totals_->setText(text);
  // When the best split moves nobody there is nothing to write, and Enter stays with the file
  // button.
  apply_->setEnabled(split_->best.MovedPersons(couple) > 0);
  apply_->setDefault(apply_->isEnabled());  // Enter then applies
  choose_button_->setDefault(!apply_->isEnabled());
}

void CDlgCoupleSplit::Apply() {
  if (!split_ || !own_ || !other_) return;
  // Both texts come from the same stored pair and the same split, so the two sides agree on who
  // claims whom.
  const std::string own_text = SplitFileText(*own_, *other_, split_->best, Side::A);
  const std::string other_text = SplitFileText(*own_, *other_, split_->best, Side::B);
  // The form's side is parsed back to get the household for the signal. This comes before the
  // write, so a failure here leaves the other file untouched.
  const InputFile own = ParseInputFile(own_text, Audience::Window);
  if (own.error || !own.household) return;  // written from a household read a moment ago
  const std::string path = QFile::encodeName(other_path_).toStdString();
  struct stat st;
  // Keeps the file's permission bits, so 0100644 gives 0644; if stat fails, only the owner may
  // read and write.
  const mode_t mode = stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0600;
  // When the write fails the form is not changed and the dialog stays open with the reason.
  if (const Result<void> written = ReplaceFile(path, other_text, mode); !written.Ok()) {
    ShowProblem(QStringLiteral("배우자의 파일을 쓸 수 없어 적용하지 않았습니다: ") +
                FromUtf8(written.Message()));
    return;
  }
  // Emitted only after the write succeeded, so the form does not take the new split while the
  // other file keeps the old one.
  emit Applied(*own.household);
  accept();
}

}  // namespace wendrup
