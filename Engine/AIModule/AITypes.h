#pragma once

// Small types shared by the AI module: move request ids and the log category.

#include "CoreMinimal.h"

DECLARE_LOG_CATEGORY_EXTERN(LogAINavigation, Log, All);

// Names one move request of a path-following component.
struct FAIRequestID
{
	FAIRequestID() = default;
	FAIRequestID(uint32 InRequestID) : RequestID(InRequestID) {}

	bool IsValid() const { return RequestID != InvalidRequestID; }
	uint32 GetID() const { return RequestID; }
	bool IsEquivalent(FAIRequestID Other) const { return IsValid() && Other.IsValid() && (RequestID == Other.RequestID || RequestID == AnyRequestID || Other.RequestID == AnyRequestID); }
	bool operator==(const FAIRequestID& Other) const { return RequestID == Other.RequestID; }
	operator uint32() const { return RequestID; }

	static const uint32 AnyRequestID = 0;
	static const uint32 InvalidRequestID = uint32(-1);
	static const FAIRequestID AnyRequest;
	static const FAIRequestID CurrentRequest;
	static const FAIRequestID InvalidRequest;

private:
	uint32 RequestID = InvalidRequestID;
};
