// Help page texts.
#include "app/help/help_pages.h"

#include <QFile>

#include "app/help/function_descriptions.h"
#include "app/help/function_tree.h"

// Resources of a static library must be registered by name from outside
// any namespace.
static void registerHelpResources() { Q_INIT_RESOURCE(help); }

namespace vx::help {
namespace {

constexpr char kTopicScheme[] = "topic";
constexpr char kFunctionScheme[] = "function";
constexpr char kContentsPath[] = "contents";

// Contexts of the program's fields: Main, and each of A to F.
constexpr int kMainFieldContext = 10027;
constexpr int kFieldContext = 10028;

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Table text to HTML: escaped, CR LF line breaks kept as breaks. The texts
// indent with ideographic spaces, which HTML would collapse, so the pages
// keep white space (pre-wrap).
QString toHtml(std::string_view text) {
  return fromView(text).toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

QString topicPage(const QString& name) {
  static const bool registered = (registerHelpResources(), true);
  (void)registered;
  // Topic names come from links and callers; keep them to plain names so a
  // name can never reach outside the topic folder.
  for (QChar c : name)
    if (!c.isLetterOrNumber() && c != u'_') return {};
  QFile file(QStringLiteral(":/help/topics/") + name + QStringLiteral(".html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString functionPage(const FunctionDescription& entry) {
  const QString key = fromView(entry.key);
  return QStringLiteral(
             "<html><head><title>%1 関数</title></head><body><h1>%1</h1>"
             "<div style=\"white-space: pre-wrap\"><p>%2</p><p>%3</p><p>%4</p></div>"
             "<p><a href=\"function:contents\">関数リファレンス</a>・"
             "<a href=\"topic:Vantrix_frmFx\">関数一覧</a></p></body></html>")
      .arg(key.toHtmlEscaped(), toHtml(entry.description), toHtml(entry.syntax),
           toHtml(entry.arguments));
}

QString functionContentsPage() {
  QString html = QStringLiteral(
      "<html><head><title>関数リファレンス</title></head><body><h1>関数リファレンス</h1>");
  for (const FunctionCategory& category : functionCategories()) {
    html += QStringLiteral("<h2>%1</h2><p>").arg(fromView(category.name).toHtmlEscaped());
    for (std::string_view name : category.functions) {
      const FunctionDescription* entry = findFunctionDescription(name);
      html += QStringLiteral("<a href=\"%1\">%2</a>　")
                  .arg(functionUrl(entry->helpContext).toString(), fromView(name).toHtmlEscaped());
    }
    html += QStringLiteral("</p>");
  }
  return html + QStringLiteral("</body></html>");
}

}  // namespace

QUrl topicUrl(const QString& name) { return QUrl(QStringLiteral("topic:") + name); }
QUrl functionUrl(int helpContext) {
  return QUrl(QStringLiteral("function:") + QString::number(helpContext));
}
QUrl functionContentsUrl() { return QUrl(QStringLiteral("function:contents")); }

QString topicForContext(int helpContext) {
  if (helpContext == kMainFieldContext) return QStringLiteral("Vantrix_nvlexAns");
  if (helpContext == kFieldContext) return QStringLiteral("Vantrix_nvlexA");
  return {};
}

QString pageHtml(const QUrl& url) {
  if (url.scheme() == QLatin1String(kTopicScheme)) return topicPage(url.path());
  if (url.scheme() != QLatin1String(kFunctionScheme)) return {};
  if (url.path() == QLatin1String(kContentsPath)) return functionContentsPage();
  bool isNumber = false;
  const int context = url.path().toInt(&isNumber);
  const FunctionDescription* entry = isNumber ? findFunctionDescriptionByContext(context) : nullptr;
  return entry ? functionPage(*entry) : QString();
}

}  // namespace vx::help
