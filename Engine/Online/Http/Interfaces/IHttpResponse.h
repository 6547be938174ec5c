#pragma once

// The answer of a server to one request: status code, headers and body, as received.

#include "Interfaces/IHttpBase.h"

namespace EHttpResponseCodes
{
enum Type
{
	Unknown = 0,
	Ok = 200,
	Created = 201,
	NoContent = 204,
	BadRequest = 400,
	Denied = 401,
	NotFound = 404,
	ServerError = 500,
};
}

class IHttpResponse : public IHttpBase
{
public:
	virtual int32 GetResponseCode() const = 0;
	// The body as text; it is taken as UTF-8 whatever the content type says.
	virtual FString GetContentAsString() const = 0;
};
