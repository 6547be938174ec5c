#pragma once

// Moves requests over the wire for the HTTP module. The module's own runs libcurl on a worker
// thread; tests put in a fake. A transport reports every started transfer exactly once through
// the finished handler, from whatever thread it likes; the module delivers on the game thread.

#include "HttpTransfer.h"
#include "Templates/Function.h"

class IHttpTransport
{
public:
	using FOnFinished = TFunction<void(FHttpTransferResult&&)>;

	virtual ~IHttpTransport() = default;

	// Set once by the module before the first Start.
	virtual void SetOnFinished(FOnFinished Handler) = 0;
	virtual void Start(uint64 Id, FHttpTransfer&& Transfer) = 0;
	// Ends the transfer if it is still running (reported as a failure); an unknown id is ignored.
	virtual void Cancel(uint64 Id) = 0;
	// Ends every transfer (reported as failures) and stops; nothing is reported afterwards.
	virtual void Shutdown() = 0;
};
