#include "Sound/SoundClass.h"

USoundClass::USoundClass(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USoundClass::SetParent(USoundClass* Parent)
{
	// A parent that is this class or one of its descendants would make a loop.
	if (Parent && Parent->IsChildOf(this))
	{
		return;
	}
	if (ParentClass && ParentClass != Parent)
	{
		ParentClass->ChildClasses.Remove(this);
	}
	ParentClass = Parent;
	if (Parent && !Parent->ChildClasses.Contains(this))
	{
		Parent->ChildClasses.Add(this);
	}
}

bool USoundClass::IsChildOf(const USoundClass* Other) const
{
	// Bounded walk: hand-edited content may still hold a loop.
	const USoundClass* Current = this;
	for (int32 Depth = 0; Current && Depth < 64; ++Depth)
	{
		if (Current == Other)
		{
			return true;
		}
		Current = Current->ParentClass;
	}
	return false;
}
