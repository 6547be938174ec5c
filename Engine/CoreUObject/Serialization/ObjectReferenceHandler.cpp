#include "Serialization/ObjectReferenceHandler.h"

#include "Containers/Array.h"

namespace ObjectReferenceHandlerPrivate
{
struct FBinding
{
	const FArchive* Ar = nullptr;
	FObjectReferenceHandler* Handler = nullptr;
};

// Few bindings live at once (an archive and the buffers of the values it is writing), so a list
// searched from its newest end is all it takes.
TArray<FBinding>& ThreadBindings()
{
	static thread_local TArray<FBinding> Bindings;
	return Bindings;
}
}

FObjectReferenceHandler::FScope::FScope(const FArchive& InAr, FObjectReferenceHandler* InHandler)
	: Ar(&InAr)
{
	ObjectReferenceHandlerPrivate::ThreadBindings().Add({Ar, InHandler});
}

FObjectReferenceHandler::FScope::~FScope()
{
	TArray<ObjectReferenceHandlerPrivate::FBinding>& Bindings = ObjectReferenceHandlerPrivate::ThreadBindings();
	for (int32 Index = Bindings.Num() - 1; Index >= 0; --Index)
	{
		if (Bindings[Index].Ar == Ar)
		{
			Bindings.RemoveAt(Index);
			return;
		}
	}
}

FObjectReferenceHandler* FObjectReferenceHandler::Find(const FArchive& Ar)
{
	const TArray<ObjectReferenceHandlerPrivate::FBinding>& Bindings = ObjectReferenceHandlerPrivate::ThreadBindings();
	for (int32 Index = Bindings.Num() - 1; Index >= 0; --Index)
	{
		if (Bindings[Index].Ar == &Ar)
		{
			return Bindings[Index].Handler;
		}
	}
	return nullptr;
}
