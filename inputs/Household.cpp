// The household's own small questions and the naming of its persons.
#include "inputs/Household.h"

#include <algorithm>

#include "inputs/InputFile.h"

namespace wendrup {

bool Household::Married() const {
  return self.married || std::any_of(persons.begin(), persons.end(), [](const Person& p) {
           return p.relation == Relation::Spouse;
         });
}

bool Household::AnyMedical() const {
  return self.medical || std::any_of(persons.begin(), persons.end(),
                                     [](const Person& p) { return p.medical.has_value(); });
}

bool Household::AnyEducation() const {
  return self.education || std::any_of(persons.begin(), persons.end(),
                                       [](const Person& p) { return p.education.Any(); });
}

std::string_view RelationName(Relation relation) {
  switch (relation) {
    case Relation::Spouse:
      return "배우자";
    case Relation::Parent:
      return "직계존속";
    case Relation::Child:
      return "자녀";
    case Relation::Sibling:
      return "형제자매";
  }
  return {};
}

std::string PersonName(const Person& person) {
  std::string name =
      person.label.empty() ? std::string(RelationName(person.relation)) : person.label;
  // A label with what could break the line or turn a message around is
  // shown quoted and escaped, as messages show any such text.
  if (std::string quoted = Quoted(name); quoted != '"' + name + '"') name = std::move(quoted);
  return name + ' ' + IsoDateText(person.birth);
}

}  // namespace wendrup
