#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace velmora {

class TokenLabel;

// The small caption under the sign-in forms naming the service the client talks to.
QString serviceHostCaption(const QUrl& serviceAddress);
TokenLabel* makeServiceHostCaption(const QUrl& serviceAddress, QWidget* parent);

} // namespace velmora
