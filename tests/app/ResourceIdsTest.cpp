// The dialog templates and the built-in resources use only the numbers the
// identifier header names, and every name there still has its resource or
// template control.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <iterator>
#include <set>

#include "platform/DialogTemplate.h"
#include "platform/ResourceIds.h"
#include "platform/Resources.h"

namespace wendrup {
namespace {

template <std::size_t N>
std::set<int> Named(const int (&ids)[N]) {
  return std::set<int>(std::begin(ids), std::end(ids));
}

// The numbers of the resources of `type`, one per picture (its "@2x"
// drawing is the same resource).
std::set<int> ResourceNumbers(const QString& type) {
  std::set<int> numbers;
  for (const QString& name : QDir(QStringLiteral(":/") + type).entryList()) {
    bool ok = false;
    const int number = name.section(QLatin1Char('@'), 0, 0).toInt(&ok);
    EXPECT_TRUE(ok) << type.toStdString() << " resource " << name.toStdString();
    numbers.insert(number);
  }
  return numbers;
}

TEST(ResourceIdsTest, EveryBuiltInResourceIsNamedAndEveryNameHasItsResource) {
  const struct {
    const char* type;
    std::set<int> named;
  } kinds[] = {
      {"DIALOG", Named(res::kAllDialogs)}, {"BITMAP", Named(res::kAllBitmaps)},
      {"ICON", Named(res::kAllIcons)},     {"STRING", Named(res::kAllStrings)},
      {"GIF", {res::kBannerGif}},          {"TXT", {res::kReportTemplate}},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    EXPECT_EQ(ResourceNumbers(QString::fromLatin1(kind.type)), kind.named);
  }
}

TEST(ResourceIdsTest, TemplatesUseOnlyNamedControlsAndPictures) {
  const std::set<int> controls = Named(res::kAllControls);
  const std::set<int> bitmaps = Named(res::kAllBitmaps);
  const std::set<int> icons = Named(res::kAllIcons);
  std::set<int> used_controls;
  for (const int id : ResourceNumbers(QStringLiteral("DIALOG"))) {
    SCOPED_TRACE(id);
    const std::optional<DialogTemplate> t = LoadDialogTemplate(id);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->id, id);
    for (const DialogControl& c : t->controls) {
      EXPECT_TRUE(controls.count(c.id)) << "control " << c.id << " has no name";
      used_controls.insert(c.id);
      if (c.kind == QLatin1String("bitmap")) {
        EXPECT_TRUE(bitmaps.count(c.image)) << "bitmap " << c.image << " has no name";
      } else if (c.kind == QLatin1String("icon")) {
        EXPECT_TRUE(icons.count(c.image)) << "icon " << c.image << " has no name";
      }
    }
  }
  // A name no template uses any more is a stale one.
  EXPECT_EQ(used_controls, controls);
}

}  // namespace
}  // namespace wendrup
