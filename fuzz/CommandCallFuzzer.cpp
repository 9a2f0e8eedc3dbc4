// The generic command call path over every command of the tree: random argument lists of
// random values (numbers, texts, lists, colours, rays, and VizInstance and VizElement values of
// the current, replaced and closed structures), given by position and by name, with reloads
// and session changes between the calls. Commands may refuse anything; nothing may crash,
// leak, or read freed memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "TarvCore/ASession.h"
#include "TarvCore/ContentType.h"
#include "TarvCore/Document.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/QEXContent.h"
#include "ZOLCommands/Color24Type.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/VORError.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "module/QexCommandsEntry.h"
#include "support/ScopedPlatformState.h"
#include "types/ValueTypes.h"

namespace {

namespace zol = ZOLCommandsNamespace;
using Value = std::shared_ptr<WeakValue>;

// The command pointers point into lists owned by the modules, so they hold only while root keeps
// those modules alive. The walk uses its own stack and takes the last child pushed first, which
// fixes the order that CallOne's index refers to.
struct Tree {
  std::shared_ptr<ZOLStrongModule> root = CreateAndInitQexCommands();
  std::vector<const ZOLStrongModule::CommandInfo*> commands;
  Tree() {
    std::vector<const ZOLStrongModule*> pending{root.get()};
    while (!pending.empty()) {
      const ZOLStrongModule* module = pending.back();
      pending.pop_back();
      for (const auto& command : module->GetCommands()) commands.push_back(&command);
      for (const auto& child : module->GetChildren()) pending.push_back(child.get());
    }
  }
};

// Built on the first call and shared by all later inputs, so a drawn index names the same command
// each time.
const Tree& TheTree() {
  static const Tree tree;
  return tree;
}

// Widened char by char, which gives the right path only for ASCII. QEX_EXAMPLES_DIR must be a
// string literal, as it is joined to the file name by the compiler.
const std::wstring& Example() {
  static const std::wstring path = [] {
    const std::string narrow = QEX_EXAMPLES_DIR "/pump.qexps";
    return std::wstring(narrow.begin(), narrow.end());
  }();
  return path;
}

// Values of the current structure: its instances (through the command, with their paths) and
// elements of its containers.
void Harvest(std::vector<Value>& pool) {
  TarvCore::ASession* session = TarvCore::SessionMgr::Instance().GetCurrentSession();
  // Session, document or content may be missing, and the cast gives null for a content of another
  // class; each case leaves the pool as it was.
  auto* content = session && session->Document() ? dynamic_cast<Tarv::Qex::QEXContent*>(session->Document()->GetContent(
                                                       TarvCore::ContentType(TarvCore::ContentType::QEX)))
                                                 : nullptr;
  VizBridgeZolQex::VizProductStructure* ps = content ? content->GetProductStructure() : nullptr;
  if (!ps) return;
  // Values are only added here, so after a reload the pool still holds those of the former
  // structure, and later calls receive both.
  for (const auto& [key, container] : ps->GetAllVizContainers())
    if (container)
      for (auto* mesh : container->GetMeshes())
        pool.push_back(Tarv::Qex::VizElementType::CreateWeakValue(Tarv::Qex::VizElementHolder(mesh, container)));
  for (const auto& [key, container] : ps->GetAllVizPMIContainers())
    if (container) {
      for (auto* pmi : container->GetVizPMIs())
        pool.push_back(Tarv::Qex::VizElementType::CreateWeakValue(Tarv::Qex::VizElementHolder(pmi, container)));
      for (auto* view : container->GetViews())
        pool.push_back(Tarv::Qex::VizElementType::CreateWeakValue(Tarv::Qex::VizElementHolder(view, container)));
    }
  // Only top-level entries are taken; deeper instances can enter the pool through command results.
  for (auto* entry : ps->GetChildren())
    if (entry) pool.push_back(Tarv::Qex::VizInstanceType::CreateWeakValue(Tarv::Qex::VizInstanceHolder(entry, ps)));
}

// Draws 7, 8 and 9 fall to the default, so about three leaves in ten come from the pool. Once the
// input is used up the draw is 0, a null value.
Value Leaf(FuzzedDataProvider& in, const std::vector<Value>& pool) {
  switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
      return WeakValue::CreateNullWeakValue();
    case 1:
      return zol::BoolType::CreateWeakValue(in.ConsumeBool());
    case 2: {
      // The lowest int is written as a difference because 2147483648 does not fit an int literal.
      static const int interesting[] = {0, 1, -1, 2, 10, 20, 30, 40, -999, 2147483647, -2147483647 - 1, 100000};
      return zol::IntType::CreateWeakValue(in.ConsumeBool() ? in.PickValueInArray(interesting)
                                                            : in.ConsumeIntegral<int>());
    }
    case 3:
      return zol::DoubleType::CreateWeakValue(in.ConsumeFloatingPoint<double>());
    case 4: {
      const std::string bytes = in.ConsumeRandomLengthString(64);
      return zol::WStringType::CreateWeakValue(std::wstring(bytes.begin(), bytes.end()));
    }
    case 5:
      return zol::Color24Type::CreateWeakValue(zol::Color24(
          in.ConsumeIntegral<int>(), in.ConsumeIntegralInRange(0, 255), in.ConsumeIntegralInRange(-1, 256)));
    case 6: {
      double point[3], dir[3];
      for (double& d : point) d = in.ConsumeFloatingPoint<double>();
      for (double& d : dir) d = in.ConsumeIntegralInRange(-2, 2);
      // Small whole numbers often give axis-parallel directions, but also 0, 0, 0, which is
      // replaced by 1, 0, 0 so that the ray has a direction.
      if (dir[0] == 0 && dir[1] == 0 && dir[2] == 0) dir[0] = 1;
      return Tarv::Qex::QEXPickRayType::CreateWeakValue(
          Tarv::Qex::QEXPickRay(point, dir, in.ConsumeFloatingPoint<double>()));
    }
    default:
      if (pool.empty()) return WeakValue::CreateNullWeakValue();
      // Hands out the shared pointer itself, so one value object may serve several arguments and
      // calls.
      return pool[in.ConsumeIntegralInRange<std::size_t>(0, pool.size() - 1)];
  }
}

// Draws 1 to 3 give a single leaf and 0 a list. A count of 3 with nested set gives three inner
// lists of 0 to 4 leaves each. Used-up input gives an empty list.
Value MakeValue(FuzzedDataProvider& in, const std::vector<Value>& pool) {
  if (in.ConsumeIntegralInRange(0, 3) != 0) return Leaf(in, pool);
  // A list, maybe of lists.
  WeakValue::List items;
  const int count = in.ConsumeIntegralInRange(0, 5);
  const bool nested = in.ConsumeBool();
  for (int i = 0; i < count; ++i) {
    if (nested) {
      WeakValue::List inner;
      const int innerCount = in.ConsumeIntegralInRange(0, 4);
      for (int k = 0; k < innerCount; ++k) inner.push_back(Leaf(in, pool));
      items.push_back(WeakValue::CreateList(std::move(inner)));
    } else {
      items.push_back(Leaf(in, pool));
    }
  }
  return WeakValue::CreateList(std::move(items));
}

// Keeps what a command returned when it holds values of the module's types.
void Keep(const Value& result, std::vector<Value>& pool) {
  // The limit lets this function fill the pool to 65 values at most: at 64 one more is still
  // accepted. Harvest has no such limit.
  if (!result || result->HasNoType() || pool.size() > 64) return;
  if (const WeakValue::List* list = result->GetList()) {
    // A list is pooled item by item, so a result of three instances can later be passed one at a
    // time.
    for (const Value& item : *list)
      if (item && !item->HasNoType() && pool.size() <= 64) pool.push_back(item);
    return;
  }
  pool.push_back(result);
}

void CallOne(FuzzedDataProvider& in, std::vector<Value>& pool) {
  const Tree& tree = TheTree();
  // Needs at least one command: with none, size() - 1 would wrap to the largest size_t.
  const auto& command = *tree.commands[in.ConsumeIntegralInRange<std::size_t>(0, tree.commands.size() - 1)];
  CommandCall call;
  const int positional = in.ConsumeIntegralInRange(0, 3);
  for (int i = 0; i < positional; ++i) call.positional.push_back(MakeValue(in, pool));
  const int named = in.ConsumeIntegralInRange(0, 2);
  for (int i = 0; i < named; ++i) {
    std::string name;
    // About half the names are real properties of the command, the others up to 8 random
    // characters, possibly none. The same name may come twice, or name a property already given by
    // position.
    if (!command.properties.empty() && in.ConsumeBool())
      name = command.properties[in.ConsumeIntegralInRange<std::size_t>(0, command.properties.size() - 1)].name;
    else
      name = in.ConsumeRandomLengthString(8);
    call.named.emplace_back(name, MakeValue(in, pool));
  }
  // VORError is thrown as a pointer, which a handler for std::exception never matches, hence its
  // own clause. Any other exception type escapes and ends the run as a finding.
  try {
    Keep(CommandInvoker::Invoke(command, call), pool);
  } catch (const std::exception&) {
  } catch (const VORError*) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  support::ScopedPlatformState::ResetAll();
  TarvCore::SessionMgr& sessions = TarvCore::SessionMgr::Instance();
  sessions.OpenSession();
  std::vector<Value> pool;
  const Tree& tree = TheTree();
  // A refused load is swallowed, and the run goes on with whatever document is then current.
  auto load = [&tree](const std::wstring& file) {
    try {
      CommandInvoker::Invoke(*tree.root, "QEX", "LoadPS", {{zol::WStringType::CreateWeakValue(file)}, {}});
    } catch (const std::exception&) {
    }
  };
  if (in.ConsumeBool()) load(Example());
  Harvest(pool);
  // Used-up input makes every draw the lowest value, here case 0, so without the test on the
  // remaining bytes the rest of the 24 steps would only reload the example.
  for (int step = 0; step < 24 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange(0, 15)) {
      case 0:
        load(Example());
        break;
      case 1:
        // The pool is left alone, so later calls can receive values whose session is closed.
        sessions.CloseSession();
        break;
      case 2:
        sessions.OpenSession();
        break;
      case 3:
        load(L"nowhere.qexps");
        break;
      case 4:
        Harvest(pool);
        break;
      // Draws 5 to 15 land here, so about eleven steps in sixteen are command calls.
      default:
        CallOne(in, pool);
    }
  }
  // The pooled values are released before the reset, so none of them outlives the state it came
  // from into the next input.
  pool.clear();
  support::ScopedPlatformState::ResetAll();
  return 0;
}
