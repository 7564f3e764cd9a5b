// The help pages: topics of the program's help, written as HTML resources,
// and one page per built-in function, made from the description table.
// Pages are addressed by URL: "topic:<name>", "function:<context>" and
// "function:contents" (the index of all functions).
#pragma once

#include <QString>
#include <QUrl>

namespace vx::help {

inline constexpr char kContentsTopic[] = "Vantrix_Contents";

QUrl topicUrl(const QString& name);
QUrl functionUrl(int helpContext);
QUrl functionContentsUrl();

// The topic a help context of the program's own controls opens (the Main
// field and the fields A to F); empty for an unknown context.
QString topicForContext(int helpContext);

// The page at a URL; empty when there is none.
QString pageHtml(const QUrl& url);

}  // namespace vx::help
