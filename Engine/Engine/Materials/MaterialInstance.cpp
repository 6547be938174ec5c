/*
 * Resolves material parameters along a chain of parents: the instance's own values come first,
 * then those of each parent instance, then the root material's defaults. Setters touch only this
 * instance's arrays, so a value set here hides the parents' value without changing it. The blend
 * mode comes from the root. Setting a parent refuses one that would close a loop, and each walk up
 * the chain stops after MaxParentDepth steps.
 */
#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"

namespace MaterialInstancePrivate
{
template<typename ValueType>
const ValueType* FindOwnValue(const TArray<ValueType>& Values, const FMaterialParameterInfo& Info)
{
	for (const ValueType& Value : Values)
	{
		if (Value.ParameterInfo == Info)
		{
			return &Value;
		}
	}
	return nullptr;
}

template<typename ValueType, typename OutType>
void SetOwnValue(TArray<ValueType>& Values, const FMaterialParameterInfo& Info, const OutType& NewValue)
{
	// Replacing a match in place keeps one entry per parameter and its position in the list; only
	// a new parameter is appended.
	for (ValueType& Value : Values)
	{
		if (Value.ParameterInfo == Info)
		{
			Value.ParameterValue = NewValue;
			return;
		}
	}
	ValueType& Added = Values.AddDefaulted_GetRef();
	Added.ParameterInfo = Info;
	Added.ParameterValue = NewValue;
}

// Walks the instance chain for an own value; past the last instance the root material answers,
// unless only overridden values are asked for.
template<typename ValueType, typename OutType, typename ArrayGetterType, typename RootGetterType>
bool FindInChain(const UMaterialInstance* Start, const FMaterialParameterInfo& Info, OutType& OutValue, bool bOveriddenOnly, int32 MaxDepth, ArrayGetterType&& GetArray, RootGetterType&& AskRoot)
{
	const UMaterialInstance* Instance = Start;
	for (int32 Depth = 0; Instance && Depth < MaxDepth; ++Depth)
	{
		// The nearest value wins. If this instance has none, its parent instance has 0.5 and the
		// material declares 0.2, the answer is 0.5; without the parent's value it is 0.2, or false
		// when only overrides are wanted.
		if (const ValueType* Own = FindOwnValue(GetArray(*Instance), Info))
		{
			OutValue = Own->ParameterValue;
			return true;
		}
		UMaterialInterface* Parent = Instance->GetParent();
		if (UMaterialInstance* ParentInstance = Cast<UMaterialInstance>(Parent))
		{
			Instance = ParentInstance;
			continue;
		}
		// The parent is no instance, or there is none, so the walk ends here. AskRoot fills
		// OutValue itself, through the reference its lambda captured.
		return Parent && !bOveriddenOnly && AskRoot(*Parent);
	}
	return false;
}
}

UMaterialInstance::UMaterialInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMaterial* UMaterialInstance::GetMaterial()
{
	// The cast to const selects the other overload; without it this function would call itself.
	return const_cast<UMaterial*>(static_cast<const UMaterialInstance*>(this)->GetMaterial());
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
	// The walk starts at the parent, so an instance without one has no material and gets nullptr.
	const UMaterialInterface* Current = Parent;
	for (int32 Depth = 0; Current && Depth < MaxParentDepth; ++Depth)
	{
		if (const UMaterialInstance* Instance = Cast<UMaterialInstance>(const_cast<UMaterialInterface*>(Current)))
		{
			Current = Instance->Parent;
			continue;
		}
		return Current->GetMaterial();
	}
	return nullptr;
}

bool UMaterialInstance::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly) const
{
	// The root is asked with false because FindInChain has already turned away overridden-only
	// queries by then.
	return MaterialInstancePrivate::FindInChain<FScalarParameterValue>(this, ParameterInfo, OutValue, bOveriddenOnly, MaxParentDepth,
		[](const UMaterialInstance& Instance) -> const TArray<FScalarParameterValue>& { return Instance.ScalarParameterValues; },
		[&](const UMaterialInterface& Root) { return Root.GetScalarParameterValue(ParameterInfo, OutValue, false); });
}

bool UMaterialInstance::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly) const
{
	return MaterialInstancePrivate::FindInChain<FVectorParameterValue>(this, ParameterInfo, OutValue, bOveriddenOnly, MaxParentDepth,
		[](const UMaterialInstance& Instance) -> const TArray<FVectorParameterValue>& { return Instance.VectorParameterValues; },
		[&](const UMaterialInterface& Root) { return Root.GetVectorParameterValue(ParameterInfo, OutValue, false); });
}

bool UMaterialInstance::GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly) const
{
	return MaterialInstancePrivate::FindInChain<FTextureParameterValue>(this, ParameterInfo, OutValue, bOveriddenOnly, MaxParentDepth,
		[](const UMaterialInstance& Instance) -> const TArray<FTextureParameterValue>& { return Instance.TextureParameterValues; },
		[&](const UMaterialInterface& Root) { return Root.GetTextureParameterValue(ParameterInfo, OutValue, false); });
}

EBlendMode UMaterialInstance::GetBlendMode() const
{
	const UMaterial* Material = GetMaterial();
	// A chain that leads to no material counts as opaque.
	return Material ? Material->GetBlendMode() : BLEND_Opaque;
}

bool UMaterialInstance::SetParentInternal(UMaterialInterface* NewParent)
{
	// Starting at NewParent itself means an instance can't become its own parent either. If A's
	// parent is B, then making A the parent of B walks from A to B, finds this instance and
	// refuses. A null NewParent skips the loop and clears the parent.
	const UMaterialInterface* Current = NewParent;
	for (int32 Depth = 0; Current && Depth < MaxParentDepth; ++Depth)
	{
		if (Current == this)
		{
			UE_LOG(LogMaterial, Warning, TEXT("%s: %s cannot be its parent, it descends from this instance"), *GetName(), *NewParent->GetName());
			return false;
		}
		const UMaterialInstance* Instance = Cast<UMaterialInstance>(const_cast<UMaterialInterface*>(Current));
		Current = Instance ? Instance->Parent : nullptr;
	}
	Parent = NewParent;
	return true;
}

void UMaterialInstance::SetScalarParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, float Value)
{
	MaterialInstancePrivate::SetOwnValue(ScalarParameterValues, ParameterInfo, Value);
}

void UMaterialInstance::SetVectorParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, const FLinearColor& Value)
{
	MaterialInstancePrivate::SetOwnValue(VectorParameterValues, ParameterInfo, Value);
}

void UMaterialInstance::SetTextureParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, UTexture* Value)
{
	// A null texture is stored like any other value, so it hides the parent's texture instead of
	// falling back to it.
	MaterialInstancePrivate::SetOwnValue(TextureParameterValues, ParameterInfo, Value);
}

void UMaterialInstance::ClearParameterValuesInternal()
{
	// Only the overrides go; Parent stays, so lookups then give the inherited values.
	ScalarParameterValues.Reset();
	VectorParameterValues.Reset();
	TextureParameterValues.Reset();
}

void UMaterialInstance::CollectParameterInfo(int32 Kind, TArray<FMaterialParameterInfo>& OutParameterInfo) const
{
	// Parent first, so the list keeps the material's order with this instance's extras after it.
	static thread_local int32 Depth = 0;
	// Depth outlives the call and is shared by all instances on the thread, so the increment and
	// decrement must stay paired. A return between them would leave later calls fewer levels to
	// climb.
	if (Parent && Depth < MaxParentDepth)
	{
		++Depth;
		// The parent fills a list of its own, so entries already in OutParameterInfo stay whatever
		// that call does with its argument.
		TArray<FMaterialParameterInfo> ParentInfos;
		switch (Kind)
		{
		case 0: Parent->GetAllScalarParameterInfo(ParentInfos); break;
		case 1: Parent->GetAllVectorParameterInfo(ParentInfos); break;
		default: Parent->GetAllTextureParameterInfo(ParentInfos); break;
		}
		--Depth;
		for (const FMaterialParameterInfo& Info : ParentInfos)
		{
			OutParameterInfo.AddUnique(Info);
		}
	}
	auto AppendOwn = [&OutParameterInfo](const auto& Values)
	{
		for (const auto& Value : Values)
		{
			// An overridden parameter keeps the place the parent gave it: parent entries Tint,
			// Glow and own entries Glow, Wear give Tint, Glow, Wear.
			OutParameterInfo.AddUnique(Value.ParameterInfo);
		}
	};
	switch (Kind)
	{
	case 0: AppendOwn(ScalarParameterValues); break;
	case 1: AppendOwn(VectorParameterValues); break;
	default: AppendOwn(TextureParameterValues); break;
	}
}
