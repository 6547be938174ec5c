#include "AITypes.h"

DEFINE_LOG_CATEGORY(LogAINavigation);

const FAIRequestID FAIRequestID::AnyRequest(FAIRequestID::AnyRequestID);
const FAIRequestID FAIRequestID::CurrentRequest(FAIRequestID::AnyRequestID);
const FAIRequestID FAIRequestID::InvalidRequest(FAIRequestID::InvalidRequestID);
