// Components that identifier definitions refer to ("A := TNValEditEx( nvlexA );").
// The engine knows them only through this interface: the program's windows
// implement it for their calculator fields, check boxes, list boxes and so on,
// and answer name look-ups through a ComponentResolver.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

// The component classes a definition can name; the values are the
// definition kinds that select them. The kinds 3 (TNValEdit) and 5
// (TNValLabel) name classes this system does not have.
enum class ComponentClass : uint8_t {
  NValEditEx = 1,    // calculator field: its Value
  NValEditExN = 2,   // non-visual calculator: its Value
  NValEditC = 4,     // numeric input box: its amount
  CheckBox = 6,      // 1 when checked, else 0
  RadioButton = 7,   // 1 when checked, else 0
  ListBox = 8,       // selected index, -1 when none
  ComboBox = 9,      // selected index, -1 when none
  SpeedButton = 10,  // 1 when down, else 0
  RadioGroup = 11,   // selected index, -1 when none
};

class ReferencedComponent;

// A weak reference: it reads as null once the component is gone, so a
// definition bound at parse time never reads a destroyed component.
class ComponentHandle {
 public:
  ComponentHandle() = default;
  ReferencedComponent* get() const { return cell_ ? *cell_ : nullptr; }

 private:
  friend class ReferencedComponent;
  explicit ComponentHandle(std::shared_ptr<ReferencedComponent*> cell) : cell_(std::move(cell)) {}
  std::shared_ptr<ReferencedComponent*> cell_;
};

class ReferencedComponent {
 public:
  ReferencedComponent() : cell_(std::make_shared<ReferencedComponent*>(this)) {}
  ReferencedComponent(const ReferencedComponent&) = delete;
  ReferencedComponent& operator=(const ReferencedComponent&) = delete;
  virtual ~ReferencedComponent() { detachReferences(); }

  virtual ComponentClass componentClass() const = 0;
  // The component's current state as a number, as its class defines it.
  virtual long double referenceValue() const = 0;

  ComponentHandle handle() const { return ComponentHandle(cell_); }

 protected:
  // Ends every reference to this component; a derived class whose own
  // destruction might still trigger evaluations calls it first.
  void detachReferences() noexcept { *cell_ = nullptr; }

 private:
  std::shared_ptr<ReferencedComponent*> cell_;
};

// Finds a component by name (ASCII case ignored) for a definition: first
// among the calculator's owner's components, then the application's.
class ComponentResolver {
 public:
  virtual ReferencedComponent* FindReferencedComponent(std::string_view name) = 0;

 protected:
  ~ComponentResolver() = default;
};

// A plain resolver: components registered by name, searched in registration
// order, then the fallback (the application's registry behind a form's).
class ComponentRegistry : public ComponentResolver {
 public:
  explicit ComponentRegistry(ComponentResolver* fallback = nullptr) : fallback_(fallback) {}

  void add(std::string name, const ReferencedComponent& component);
  void remove(std::string_view name);
  ReferencedComponent* FindReferencedComponent(std::string_view name) override;

 private:
  ComponentResolver* fallback_;
  std::vector<std::pair<std::string, ComponentHandle>> entries_;
};

}  // namespace vx
