// The id-valued interfaces' object forms: ids looked up in the story database of a world.

#include "ArticyDatabase.h"
#include "Interfaces/ArticyObjectWithAttachments.h"
#include "Interfaces/ArticyObjectWithSpeaker.h"
#include "Interfaces/ArticyObjectWithTarget.h"
#include "Objects/ArticyObject.h"

namespace
{
// Shared lookup of the object forms below; a null context or null id returns null without asking
// for the database.
UArticyObject* FindStoryObject(const UObject* WorldContext, const FArticyId& Id)
{
	const UArticyDatabase* Database = WorldContext && !Id.IsNull() ? UArticyDatabase::Get(WorldContext) : nullptr;
	return Database ? Database->GetObject(Id) : nullptr;
}
}

// Because unresolved ids are left out, the result can be shorter than the id list, and its indexes
// need not match those of GetAttachments.
TArray<UArticyObject*> IArticyObjectWithAttachments::GetAttachmentObjects(const UObject* WorldContext) const
{
	TArray<UArticyObject*> Objects;
	for (const FArticyId& Id : GetAttachments())
	{
		if (UArticyObject* Object = FindStoryObject(WorldContext, Id))
		{
			Objects.Add(Object);
		}
	}
	return Objects;
}

void IArticyObjectWithAttachments::SetAttachmentObjects(const TArray<UArticyObject*>& Objects)
{
	TArray<FArticyId> Ids;
	for (const UArticyObject* Object : Objects)
	{
		// A null entry still takes a place, so three objects with one null among them store three
		// ids.
		Ids.Add(Object ? Object->GetId() : FArticyId());
	}
	SetAttachments(Ids);
}

UArticyObject* IArticyObjectWithSpeaker::GetSpeaker(const UObject* WorldContext) const
{
	return FindStoryObject(WorldContext, GetSpeakerId());
}

void IArticyObjectWithSpeaker::SetSpeaker(const UArticyObject* Speaker)
{
	// Only the id is stored, so GetSpeaker later depends on the database of the world it is given.
	SetSpeakerId(Speaker ? Speaker->GetId() : FArticyId());
}

UArticyObject* IArticyObjectWithTarget::GetTarget(const UObject* WorldContext) const
{
	return FindStoryObject(WorldContext, GetTargetId());
}
