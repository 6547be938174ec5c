#pragma once

// What requests and responses both carry: a URL, headers and a body.

#include "CoreMinimal.h"

class IHttpBase
{
public:
	virtual ~IHttpBase() = default;

	virtual FString GetURL() const = 0;
	// The value of the named header (names compared without case); empty when absent.
	virtual FString GetHeader(const FString& HeaderName) const = 0;
	// Every header as "Name: Value", in the order they were set or received.
	virtual TArray<FString> GetAllHeaders() const = 0;
	virtual FString GetContentType() const = 0;
	virtual int64 GetContentLength() const = 0;
	virtual const TArray<uint8>& GetContent() const = 0;
};
