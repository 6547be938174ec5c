/*
 * Resolves a chosen blackboard key name to an id and a key type, and builds the filters that limit
 * which types qualify. The typed Add functions go through AddFilter, which appends to
 * AllowedTypes; ResolveSelectedKey then looks the name up in an asset and asks IsAllowedType about
 * the entry. Filters have to be in place before resolving, because a resolved selection isn't
 * checked again here when the list changes. The outcome is kept in SelectedKeyID and
 * SelectedKeyType.
 */
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardData.h"
#include "UObject/UObjectGlobals.h"

bool FBlackboardKeySelector::ResolveSelectedKey(const UBlackboardData& BlackboardAsset)
{
	// Both results are cleared first, so a failed resolve can't leave an id or type from an
	// earlier asset.
	SelectedKeyID = FBlackboard::InvalidKey;
	SelectedKeyType = nullptr;
	if (SelectedKeyName.IsNone())
	{
		return false;
	}
	const FBlackboard::FKey KeyID = BlackboardAsset.GetKeyID(SelectedKeyName);
	const FBlackboardEntry* Entry = BlackboardAsset.GetKey(KeyID);
	// An id that yields no entry, an entry without a type object and a type the filters refuse all
	// end the same way, with the cleared values in place.
	if (Entry == nullptr || Entry->KeyType == nullptr || !IsAllowedType(Entry->KeyType))
	{
		return false;
	}
	SelectedKeyID = KeyID;
	// The class is kept rather than the entry's instance; type defaults are then reachable through
	// its class default object.
	SelectedKeyType = Entry->KeyType->GetClass();
	return true;
}

bool FBlackboardKeySelector::IsAllowedType(const UBlackboardKeyType* KeyType) const
{
	if (KeyType == nullptr)
	{
		return false;
	}
	if (AllowedTypes.Num() == 0)
	{
		return true;
	}
	for (const UBlackboardKeyType* Filter : AllowedTypes)
	{
		// One match is enough. Null elements are skipped here but still count in Num() above, so a
		// list of nothing but nulls accepts no type.
		if (Filter != nullptr && KeyType->IsAllowedByFilter(Filter))
		{
			return true;
		}
	}
	return false;
}

UBlackboardKeyType* FBlackboardKeySelector::AddFilter(UObject* Owner, FName PropertyName, TSubclassOf<UBlackboardKeyType> KeyTypeClass, const TCHAR* Suffix)
{
	// A fixed name: copies of the owner find their own filter by it.
	const FName FilterName(*FString::Printf(TEXT("%s_%s"), *PropertyName.ToString(), Suffix));
	// The name holds only property and kind: "BlackboardKey" with "Object" gives
	// "BlackboardKey_Object". Two filters of one kind under the same PropertyName and Owner would
	// therefore ask for the same object name.
	UBlackboardKeyType* Filter = NewObject<UBlackboardKeyType>(Owner, KeyTypeClass.Get(), FilterName);
	if (Filter != nullptr)
	{
		AllowedTypes.Add(Filter);
	}
	return Filter;
}

void FBlackboardKeySelector::AddObjectFilter(UObject* Owner, FName PropertyName, TSubclassOf<UObject> AllowedClass)
{
	// AddFilter has already listed the filter when BaseClass narrows it; the list holds the same
	// object, so the change counts.
	if (UBlackboardKeyType_Object* Filter = Cast<UBlackboardKeyType_Object>(AddFilter(Owner, PropertyName, UBlackboardKeyType_Object::StaticClass(), TEXT("Object"))))
	{
		Filter->BaseClass = AllowedClass.Get();
	}
}

void FBlackboardKeySelector::AddClassFilter(UObject* Owner, FName PropertyName, TSubclassOf<UObject> AllowedClass)
{
	if (UBlackboardKeyType_Class* Filter = Cast<UBlackboardKeyType_Class>(AddFilter(Owner, PropertyName, UBlackboardKeyType_Class::StaticClass(), TEXT("Class"))))
	{
		Filter->BaseClass = AllowedClass.Get();
	}
}

void FBlackboardKeySelector::AddEnumFilter(UObject* Owner, FName PropertyName, UEnum* AllowedEnum)
{
	if (UBlackboardKeyType_Enum* Filter = Cast<UBlackboardKeyType_Enum>(AddFilter(Owner, PropertyName, UBlackboardKeyType_Enum::StaticClass(), TEXT("Enum"))))
	{
		Filter->EnumType = AllowedEnum;
	}
}

void FBlackboardKeySelector::AddIntFilter(UObject* Owner, FName PropertyName)
{
	AddFilter(Owner, PropertyName, UBlackboardKeyType_Int::StaticClass(), TEXT("Int"));
}

void FBlackboardKeySelector::AddFloatFilter(UObject* Owner, FName PropertyName)
{
	AddFilter(Owner, PropertyName, UBlackboardKeyType_Float::StaticClass(), TEXT("Float"));
}

void FBlackboardKeySelector::AddBoolFilter(UObject* Owner, FName PropertyName)
{
	AddFilter(Owner, PropertyName, UBlackboardKeyType_Bool::StaticClass(), TEXT("Bool"));
}

void FBlackboardKeySelector::AddVectorFilter(UObject* Owner, FName PropertyName)
{
	AddFilter(Owner, PropertyName, UBlackboardKeyType_Vector::StaticClass(), TEXT("Vector"));
}

void FBlackboardKeySelector::AddRotatorFilter(UObject* Owner, FName PropertyName)
{
	AddFilter(Owner, PropertyName, UBlackboardKeyType_Rotator::StaticClass(), TEXT("Rotator"));
}

void FBlackboardKeySelector::AddStringFilter(UObject* Owner, FName PropertyName)
{
	AddFilter(Owner, PropertyName, UBlackboardKeyType_String::StaticClass(), TEXT("String"));
}

void FBlackboardKeySelector::AddNameFilter(UObject* Owner, FName PropertyName)
{
	AddFilter(Owner, PropertyName, UBlackboardKeyType_Name::StaticClass(), TEXT("Name"));
}
