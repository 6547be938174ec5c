#pragma once

// The URL, headers and body that requests and responses keep alike, behind either interface.

#include "Interfaces/IHttpBase.h"
#include "HttpHeaders.h"

template<typename InterfaceType>
class THttpBase : public InterfaceType
{
public:
	FString URL;
	FHttpHeaders Headers;
	TArray<uint8> Content;

	FString GetURL() const override { return URL; }
	FString GetHeader(const FString& HeaderName) const override { return Headers.Get(HeaderName); }
	TArray<FString> GetAllHeaders() const override { return Headers.ToLines(); }
	FString GetContentType() const override { return Headers.Get(TEXT("Content-Type")); }
	int64 GetContentLength() const override { return Content.Num(); }
	const TArray<uint8>& GetContent() const override { return Content; }
};
