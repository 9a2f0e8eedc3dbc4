// Lists every declaration of the platform's headers that a module source refers to, as the
// compiler sees it: calls with the overload chosen, member and type references, base classes,
// virtuals that the module overrides, template arguments and enumerators, in the instantiations
// of the module's templates too. One line per use:
//
//   FILE:LINE<TAB>ENTRY
//
// where FILE is relative to the source root and ENTRY is the member's one-line form (see
// Signature below), the form that the interface list is written in.
//
//   qex_platform_uses -p BUILD_DIR --root SOURCE_ROOT --module-dir DIR... [--list LIST] [FILE...]
//
// Without FILE, every source of the compilation database under a module folder. With --list,
// prints only the uses that the list does not allow and fails when there is one. The list holds
// one ENTRY a line, or "optional FILE: ENTRY" for a member that only FILE may use; lines that
// start with '#' and blank lines are left out.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <clang/AST/ASTConsumer.h>
#include <clang/AST/Decl.h>
#include <clang/AST/DeclCXX.h>
#include <clang/AST/DeclTemplate.h>
#include <clang/AST/RecursiveASTVisitor.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendAction.h>
#include <clang/Tooling/ArgumentsAdjusters.h>
#include <clang/Tooling/CompilationDatabase.h>
#include <clang/Tooling/Tooling.h>

namespace {

struct Settings {
  std::string root;                     // the source root, ending in '/'
  std::vector<std::string> moduleDirs;  // relative to the root, ending in '/'
  std::string platformDir = "platform/";
};

Settings gSettings;
std::mutex gUsesMutex;
std::set<std::string> gUses;  // "FILE:LINE\tENTRY", sorted and unique

std::string Relative(llvm::StringRef path) {
  std::string p = path.str();
  if (p.rfind(gSettings.root, 0) == 0) return p.substr(gSettings.root.size());
  return p;
}

bool InModule(const std::string& relative) {
  for (const std::string& dir : gSettings.moduleDirs)
    if (relative.rfind(dir, 0) == 0) return true;
  return false;
}

clang::PrintingPolicy Policy(const clang::ASTContext& context) {
  clang::PrintingPolicy policy(context.getLangOpts());
  policy.SuppressTagKeyword = true;
  policy.SuppressScope = false;
  policy.FullyQualifiedName = true;
  policy.PrintCanonicalTypes = false;
  return policy;
}

/// The declaration that the interface is written for: the template pattern of an
/// instantiation, the member of the class template that a specialization's member comes from.
const clang::NamedDecl* Pattern(const clang::NamedDecl* decl) {
  if (const auto* function = llvm::dyn_cast<clang::FunctionDecl>(decl)) {
    if (const clang::FunctionDecl* primary = function->getTemplateInstantiationPattern()) return primary;
    if (const clang::FunctionTemplateDecl* described = function->getPrimaryTemplate())
      return described->getTemplatedDecl();
  }
  if (const auto* record = llvm::dyn_cast<clang::CXXRecordDecl>(decl)) {
    if (const clang::CXXRecordDecl* primary = record->getTemplateInstantiationPattern()) return primary;
  }
  if (const auto* variable = llvm::dyn_cast<clang::VarDecl>(decl)) {
    if (const clang::VarDecl* primary = variable->getTemplateInstantiationPattern()) return primary;
  }
  if (const auto* field = llvm::dyn_cast<clang::FieldDecl>(decl)) {
    const auto* parent = llvm::dyn_cast<clang::CXXRecordDecl>(field->getParent());
    if (parent) {
      if (const clang::CXXRecordDecl* primary = parent->getTemplateInstantiationPattern()) {
        for (const clang::FieldDecl* candidate : primary->fields())
          if (candidate->getName() == field->getName()) return candidate;
      }
    }
  }
  return decl;
}

/// The one-line form of a declaration: its qualified name, and for a function its parameter
/// types as declared and its qualifiers.
std::string Signature(const clang::NamedDecl* decl) {
  const clang::ASTContext& context = decl->getASTContext();
  const clang::PrintingPolicy policy = Policy(context);
  std::string name = decl->getQualifiedNameAsString();
  const auto* function = llvm::dyn_cast<clang::FunctionDecl>(decl);
  if (!function) {
    if (llvm::isa<clang::EnumConstantDecl>(decl)) return "enumerator " + name;
    if (llvm::isa<clang::FieldDecl>(decl)) return "field " + name;
    if (llvm::isa<clang::VarDecl>(decl)) return "variable " + name;
    if (llvm::isa<clang::TypedefNameDecl>(decl) || llvm::isa<clang::TypeAliasTemplateDecl>(decl)) return "type " + name;
    if (llvm::isa<clang::EnumDecl>(decl)) return "enum " + name;
    if (llvm::isa<clang::TagDecl>(decl) || llvm::isa<clang::ClassTemplateDecl>(decl)) return "class " + name;
    return "name " + name;
  }
  std::string text = name + "(";
  for (unsigned i = 0; i < function->getNumParams(); ++i) {
    if (i) text += ", ";
    text += function->getParamDecl(i)->getType().getAsString(policy);
  }
  if (function->isVariadic()) text += function->getNumParams() ? ", ..." : "...";
  text += ")";
  if (const auto* method = llvm::dyn_cast<clang::CXXMethodDecl>(function)) {
    if (method->isConst()) text += " const";
    if (method->getRefQualifier() == clang::RQ_RValue) text += " &&";
  }
  return "function " + text;
}

bool IsCopyOrMove(const clang::NamedDecl* decl) {
  if (const auto* constructor = llvm::dyn_cast<clang::CXXConstructorDecl>(decl))
    return constructor->isCopyOrMoveConstructor();
  if (const auto* method = llvm::dyn_cast<clang::CXXMethodDecl>(decl))
    return method->isCopyAssignmentOperator() || method->isMoveAssignmentOperator();
  return false;
}

/// The first declaration: a member defined outside its class is declared where the class is.
/// A class is where its definition is: the module may declare it ahead.
const clang::NamedDecl* Canonical(const clang::NamedDecl* decl) {
  if (const auto* tag = llvm::dyn_cast<clang::TagDecl>(decl))
    if (const clang::TagDecl* definition = tag->getDefinition()) return definition;
  return llvm::cast<clang::NamedDecl>(decl->getCanonicalDecl());
}

class UseVisitor : public clang::RecursiveASTVisitor<UseVisitor> {
 public:
  explicit UseVisitor(clang::ASTContext& context) : context_(context), sources_(context.getSourceManager()) {}

  bool shouldVisitTemplateInstantiations() const { return true; }
  bool shouldVisitImplicitCode() const { return true; }

  /// The standard library's declarations hold no use of the module's.
  bool TraverseDecl(clang::Decl* decl) {
    if (decl && !llvm::isa<clang::TranslationUnitDecl>(decl)) {
      const clang::SourceLocation location = sources_.getExpansionLoc(decl->getLocation());
      if (location.isValid() && sources_.isInSystemHeader(location)) return true;
    }
    return clang::RecursiveASTVisitor<UseVisitor>::TraverseDecl(decl);
  }

  bool VisitDeclRefExpr(clang::DeclRefExpr* expr) {
    Record(expr->getLocation(), expr->getDecl());
    return true;
  }
  bool VisitMemberExpr(clang::MemberExpr* expr) {
    Record(expr->getMemberLoc(), expr->getMemberDecl());
    RecordInherited(expr);
    return true;
  }
  bool VisitCXXConstructExpr(clang::CXXConstructExpr* expr) {
    Record(expr->getBeginLoc(), expr->getConstructor());
    return true;
  }
  bool VisitCXXDeleteExpr(clang::CXXDeleteExpr* expr) {
    const clang::QualType type = expr->getDestroyedType();
    if (const clang::CXXRecordDecl* record = type.isNull() ? nullptr : type->getAsCXXRecordDecl())
      if (const clang::CXXDestructorDecl* destructor = record->getDestructor()) Record(expr->getBeginLoc(), destructor);
    return true;
  }
  bool VisitTagTypeLoc(clang::TagTypeLoc type) {
    Record(type.getNameLoc(), type.getDecl());
    return true;
  }
  bool VisitTypedefTypeLoc(clang::TypedefTypeLoc type) {
    Record(type.getNameLoc(), type.getTypedefNameDecl());
    return true;
  }
  bool VisitTemplateSpecializationTypeLoc(clang::TemplateSpecializationTypeLoc type) {
    if (clang::TemplateDecl* templ = type.getTypePtr()->getTemplateName().getAsTemplateDecl())
      Record(type.getTemplateNameLoc(), templ->getTemplatedDecl() ? templ->getTemplatedDecl() : templ);
    return true;
  }
  bool VisitInjectedClassNameTypeLoc(clang::InjectedClassNameTypeLoc type) {
    Record(type.getNameLoc(), type.getDecl());
    return true;
  }
  bool VisitCXXRecordDecl(clang::CXXRecordDecl* record) {
    if (!record->hasDefinition() || record != record->getDefinition()) return true;
    for (const clang::CXXBaseSpecifier& base : record->bases())
      if (const clang::CXXRecordDecl* baseDecl = base.getType()->getAsCXXRecordDecl())
        Record(base.getBeginLoc(), baseDecl, "base ");
    return true;
  }
  bool VisitCXXMethodDecl(clang::CXXMethodDecl* method) {
    for (const clang::CXXMethodDecl* overridden : method->overridden_methods())
      Record(method->getLocation(), overridden, "override ");
    return true;
  }

 private:
  /// A member that a platform class has from a base outside the platform (the standard
  /// library's): a use of the platform class all the same.
  void RecordInherited(const clang::MemberExpr* expr) {
    const clang::ValueDecl* member = expr->getMemberDecl();
    const auto* owner = llvm::dyn_cast<clang::CXXRecordDecl>(member->getDeclContext());
    if (!owner) return;
    // The object as written: a member of a base is reached through an implicit cast to it.
    clang::QualType objectType = expr->getBase()->IgnoreImpCasts()->getType();
    if (expr->isArrow() && objectType->isPointerType()) objectType = objectType->getPointeeType();
    const clang::CXXRecordDecl* object = objectType->getAsCXXRecordDecl();
    if (object) object = object->getDefinition();
    if (!object || object == owner) return;
    if (!InPlatform(object) || InPlatform(member)) return;
    const std::string signature = Signature(Pattern(member));
    const std::string ownerName = owner->getQualifiedNameAsString();
    std::string inherited = signature;
    const std::size_t at = inherited.find(ownerName);
    if (at != std::string::npos) inherited.replace(at, ownerName.size(), object->getQualifiedNameAsString());
    RecordLine(expr->getMemberLoc(), "inherited " + inherited);
  }

  bool InPlatform(const clang::Decl* decl) const {
    const clang::SourceLocation declared = sources_.getExpansionLoc(decl->getLocation());
    return Relative(sources_.getFilename(declared)).rfind(gSettings.platformDir, 0) == 0;
  }

  void RecordLine(clang::SourceLocation use, const std::string& entry) {
    const clang::SourceLocation expansion = sources_.getExpansionLoc(use);
    const std::string useFile = Relative(sources_.getFilename(expansion));
    if (!InModule(useFile)) return;
    const std::lock_guard<std::mutex> lock(gUsesMutex);
    gUses.insert(useFile + ":" + std::to_string(sources_.getExpansionLineNumber(expansion)) + "\t" + entry);
  }

  void Record(clang::SourceLocation use, const clang::NamedDecl* decl, const char* prefix = "") {
    if (!decl || use.isInvalid()) return;
    // Implicit members (copies, moves, destructors the compiler declares) come with their class,
    // and so do copies and moves a class declares itself: which of the two a value's copy takes
    // is the class's affair.
    if (decl->isImplicit() && !llvm::isa<clang::CXXRecordDecl>(decl)) return;
    if (IsCopyOrMove(decl)) return;
    const clang::NamedDecl* pattern = Canonical(Pattern(decl));
    if (!InPlatform(pattern)) return;
    RecordLine(use, prefix + Signature(pattern));
  }

  clang::ASTContext& context_;
  clang::SourceManager& sources_;
};

class UseConsumer : public clang::ASTConsumer {
 public:
  void HandleTranslationUnit(clang::ASTContext& context) override {
    UseVisitor visitor(context);
    visitor.TraverseDecl(context.getTranslationUnitDecl());
  }
};

class UseAction : public clang::ASTFrontendAction {
 protected:
  std::unique_ptr<clang::ASTConsumer> CreateASTConsumer(clang::CompilerInstance&, llvm::StringRef) override {
    return std::make_unique<UseConsumer>();
  }
};

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

/// What the interface list allows: entries for every module file, and entries for one file.
struct InterfaceList {
  std::set<std::string> entries;
  std::set<std::pair<std::string, std::string>> optional;  // (file, entry)

  bool Allows(const std::string& file, const std::string& entry) const {
    return entries.count(entry) != 0 || optional.count({file, entry}) != 0;
  }
  /// A listed entry of the same kind and name with other parameters, or empty.
  std::string SameName(const std::string& entry) const {
    const std::string name = entry.substr(0, entry.find('('));
    for (const std::string& listed : entries)
      if (listed != entry && listed.substr(0, listed.find('(')) == name) return listed;
    return std::string();
  }
};

bool ReadList(const std::string& path, InterfaceList& list) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    static const std::string kOptional = "optional ";
    if (line.rfind(kOptional, 0) == 0) {
      const std::size_t colon = line.find(": ", kOptional.size());
      if (colon == std::string::npos) return false;
      list.optional.emplace(line.substr(kOptional.size(), colon - kOptional.size()), line.substr(colon + 2));
    } else {
      list.entries.insert(line);
    }
  }
  return true;
}

/// The sources of the database that lie in a module folder.
std::vector<std::string> ModuleSources(const clang::tooling::CompilationDatabase& database) {
  std::set<std::string> files;
  for (const std::string& file : database.getAllFiles())
    if (InModule(Relative(file))) files.insert(file);
  return {files.begin(), files.end()};
}

/// Parses the files on a few threads, each with a tool of its own.
int ParseAll(const clang::tooling::CompilationDatabase& database, const std::vector<std::string>& files,
             const std::vector<std::string>& extra) {
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::vector<std::string>> slices(threads);
  for (std::size_t i = 0; i < files.size(); ++i) slices[i % threads].push_back(files[i]);
  std::vector<int> status(threads, 0);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    if (slices[t].empty()) continue;
    workers.emplace_back([&, t] {
      clang::tooling::ClangTool tool(database, slices[t]);
      // The compile commands are those of the project's own compiler; the checker parses them
      // with clang's front end, quietly, with clang's own built-in headers.
      tool.appendArgumentsAdjuster(clang::tooling::getClangSyntaxOnlyAdjuster());
      tool.appendArgumentsAdjuster(clang::tooling::getClangStripOutputAdjuster());
      tool.appendArgumentsAdjuster(
          clang::tooling::getInsertArgumentAdjuster(extra, clang::tooling::ArgumentInsertPosition::END));
      status[t] = tool.run(clang::tooling::newFrontendActionFactory<UseAction>().get());
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (const int s : status)
    if (s != 0) return s;
  return 0;
}

}  // namespace

int main(int argc, const char** argv) {
  std::string buildDir;
  std::string resourceDir;
  std::string listPath;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "missing value after " << arg << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "-p") {
      buildDir = next();
    } else if (arg == "--root") {
      gSettings.root = WithSlash(next());
    } else if (arg == "--module-dir") {
      gSettings.moduleDirs.push_back(WithSlash(next()));
    } else if (arg == "--resource-dir") {
      resourceDir = next();
    } else if (arg == "--list") {
      listPath = next();
    } else {
      files.push_back(arg);
    }
  }
  if (buildDir.empty() || gSettings.root.empty() || gSettings.moduleDirs.empty()) {
    std::cerr << "usage: qex_platform_uses -p BUILD_DIR --root SOURCE_ROOT --module-dir DIR... [--resource-dir DIR] "
                 "[--list LIST] [FILE...]\n";
    return 2;
  }
  InterfaceList list;
  if (!listPath.empty() && !ReadList(listPath, list)) {
    std::cerr << "cannot read the interface list " << listPath << "\n";
    return 2;
  }
  std::string error;
  std::unique_ptr<clang::tooling::CompilationDatabase> database =
      clang::tooling::CompilationDatabase::loadFromDirectory(buildDir, error);
  if (!database) {
    std::cerr << error << "\n";
    return 2;
  }
  if (files.empty()) files = ModuleSources(*database);
  if (files.empty()) {
    std::cerr << "no module source in the compilation database of " << buildDir << "\n";
    return 2;
  }
  std::vector<std::string> extra{"-w", "-Wno-unknown-warning-option"};
  if (!resourceDir.empty()) extra.push_back("-resource-dir=" + resourceDir);
  const int status = ParseAll(*database, files, extra);
  if (status != 0) {
    std::cerr << "the module's sources did not parse\n";
    return status;
  }
  if (listPath.empty()) {
    for (const std::string& use : gUses) std::cout << use << "\n";
    return 0;
  }
  std::size_t unlisted = 0;
  std::size_t differing = 0;
  for (const std::string& use : gUses) {
    const std::size_t tab = use.find('\t');
    const std::string where = use.substr(0, tab);
    const std::string entry = use.substr(tab + 1);
    if (list.Allows(where.substr(0, where.rfind(':')), entry)) continue;
    const std::string listed = list.SameName(entry);
    if (listed.empty()) {
      ++unlisted;
      std::cout << where << ": uses " << entry << ", which the platform interface list does not name\n";
    } else {
      ++differing;
      std::cout << where << ": uses " << entry << ", whose signature differs from the list's " << listed << "\n";
    }
  }
  std::cout << files.size() << " module sources, " << gUses.size() << " uses of the platform: " << unlisted
            << " unlisted, " << differing << " with another signature\n";
  return unlisted + differing == 0 ? 0 : 1;
}
