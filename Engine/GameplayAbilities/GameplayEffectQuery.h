#pragma once

// FGameplayEffectQuery: picks active effects by their owning (granted) tags, their asset tags,
// an attribute they modify, their definition's class, or a test of one's own. Every part that is
// set must match; tag matches are parent-aware (an effect granting "Cooldown.Dash" matches a
// query for "Cooldown").

#include "CoreTypes.h"
#include "GameplayAttribute.h"
#include "GameplayTagContainer.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"

class UGameplayEffect;
struct FActiveGameplayEffect;

struct FGameplayEffectQuery
{
	enum class ETagMatch : uint8
	{
		// This part of the query is not used.
		Ignore,
		Any,
		All,
		None,
	};

	bool Matches(const FActiveGameplayEffect& Effect) const;
	// True when no part is set: matches every effect.
	bool IsEmpty() const;

	static FGameplayEffectQuery MakeQuery_MatchAnyOwningTags(const FGameplayTagContainer& InTags);
	static FGameplayEffectQuery MakeQuery_MatchAllOwningTags(const FGameplayTagContainer& InTags);
	static FGameplayEffectQuery MakeQuery_MatchNoOwningTags(const FGameplayTagContainer& InTags);
	static FGameplayEffectQuery MakeQuery_MatchAnyEffectTags(const FGameplayTagContainer& InTags);
	static FGameplayEffectQuery MakeQuery_MatchAllEffectTags(const FGameplayTagContainer& InTags);
	static FGameplayEffectQuery MakeQuery_MatchNoEffectTags(const FGameplayTagContainer& InTags);

	FGameplayTagContainer OwningTags;
	ETagMatch OwningTagMatch = ETagMatch::Ignore;
	FGameplayTagContainer EffectTags;
	ETagMatch EffectTagMatch = ETagMatch::Ignore;
	// Matches effects with a modifier on this attribute.
	FGameplayAttribute ModifyingAttribute;
	// Matches effects of this definition class (or a subclass).
	TSubclassOf<UGameplayEffect> EffectDefinition;
	TFunction<bool(const FActiveGameplayEffect&)> CustomMatch;
};
