#pragma once

// A received answer; built by the transport, read-only once delivered.

#include "Interfaces/IHttpResponse.h"
#include "HttpBase.h"

class FHttpResponse : public THttpBase<IHttpResponse>
{
public:
	int32 ResponseCode = 0;

	int32 GetResponseCode() const override { return ResponseCode; }
	FString GetContentAsString() const override
	{
		return FString(Content.Num(), reinterpret_cast<const TCHAR*>(Content.GetData()));
	}
};
