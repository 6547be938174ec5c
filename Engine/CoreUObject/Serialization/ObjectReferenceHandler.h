#pragma once

// FObjectReferenceHandler: lets an archive take over how tagged properties store object and
// interface references. Without one they go as path names; an archive with its own encoding for
// them (the save game's, which stores saveable objects inline) binds a handler to itself with a
// FObjectReferenceHandler::FScope, and the tagged serialiser then calls it for every such value,
// also for values it writes into its own buffers first (those buffers are bound for the time).
// Class, weak and soft references keep their path encoding.
//
// Bindings are per thread: an archive is used by one thread at a time.

#include "CoreTypes.h"

class FArchive;
class UObject;

class COREUOBJECT_API FObjectReferenceHandler
{
public:
	virtual ~FObjectReferenceHandler() = default;

	// Writes Object's reference into Ar, which may be a buffer of the serialiser rather than the
	// archive the handler was bound to.
	virtual void SaveReference(FArchive& Ar, UObject* Object) = 0;

	// Reads a reference written by SaveReference from Ar. InOutObject holds the property's current
	// value and gets the loaded one. Nothing may be read at or past Limit; false when the bytes are
	// not a reference that ends by then (Ar's error flag tells whether reading must stop).
	virtual bool LoadReference(FArchive& Ar, UObject*& InOutObject, int64 Limit) = 0;

	// Steps over a reference without changing any object, checking that what it holds ends by Limit.
	virtual bool SkipReference(FArchive& Ar, int64 Limit) = 0;

	// Binds Handler to Ar for the scope's life; scopes may nest, the innermost binding of an
	// archive counts.
	class COREUOBJECT_API FScope
	{
	public:
		FScope(const FArchive& InAr, FObjectReferenceHandler* InHandler);
		~FScope();
		FScope(const FScope&) = delete;
		FScope& operator=(const FScope&) = delete;

	private:
		const FArchive* Ar;
	};

	// The handler bound to Ar on this thread, or null.
	static FObjectReferenceHandler* Find(const FArchive& Ar);
};
