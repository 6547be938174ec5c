/*
 * Tests one active effect against a query, part by part, and builds queries that set a single tag
 * part. Matches runs the parts in a fixed order and returns false at the first that fails; unset
 * parts are skipped. The caller's own test runs last, so it sees only effects that passed the
 * rest.
 */
#include "GameplayEffectQuery.h"

#include "ActiveGameplayEffect.h"
#include "GameplayEffect.h"

namespace GameplayEffectQueryPrivate
{
// With empty QueryTags, Any matches nothing, while All and None match everything.
bool TagsMatch(FGameplayEffectQuery::ETagMatch Match, const FGameplayTagContainer& QueryTags, const FGameplayTagContainer& EffectTags)
{
	switch (Match)
	{
	case FGameplayEffectQuery::ETagMatch::Any:
		return EffectTags.HasAny(QueryTags);
	case FGameplayEffectQuery::ETagMatch::All:
		return EffectTags.HasAll(QueryTags);
	case FGameplayEffectQuery::ETagMatch::None:
		return !EffectTags.HasAny(QueryTags);
	default:
		return true;
	}
}

// bOwning picks which pair of fields is filled; the other pair keeps Ignore and so does not
// restrict the query.
FGameplayEffectQuery MakeTagQuery(const FGameplayTagContainer& Tags, FGameplayEffectQuery::ETagMatch Match, bool bOwning)
{
	FGameplayEffectQuery Query;
	if (bOwning)
	{
		Query.OwningTags = Tags;
		Query.OwningTagMatch = Match;
	}
	else
	{
		Query.EffectTags = Tags;
		Query.EffectTagMatch = Match;
	}
	return Query;
}
}

bool FGameplayEffectQuery::Matches(const FActiveGameplayEffect& Effect) const
{
	using namespace GameplayEffectQueryPrivate;
	if (OwningTagMatch != ETagMatch::Ignore && !TagsMatch(OwningTagMatch, OwningTags, Effect.GrantedTags))
	{
		return false;
	}
	if (EffectTagMatch != ETagMatch::Ignore)
	{
		// Asset tags are gathered from definition and spec for each test, so this is done only
		// when the query asks for them.
		FGameplayTagContainer AssetTags;
		Effect.Spec.GetAllAssetTags(AssetTags);
		if (!TagsMatch(EffectTagMatch, EffectTags, AssetTags))
		{
			return false;
		}
	}
	const UGameplayEffect* Def = Effect.Spec.Def;
	if (ModifyingAttribute.IsValid())
	{
		bool bModifies = false;
		if (Def)
		{
			for (const FGameplayModifierInfo& Modifier : Def->Modifiers)
			{
				bModifies |= Modifier.Attribute == ModifyingAttribute;
			}
		}
		// An effect with no definition fails here, as does one whose modifiers all touch other
		// attributes.
		if (!bModifies)
		{
			return false;
		}
	}
	if (EffectDefinition && (!Def || !Def->GetClass()->IsChildOf(EffectDefinition.Get())))
	{
		return false;
	}
	return !CustomMatch || CustomMatch(Effect);
}

bool FGameplayEffectQuery::IsEmpty() const
{
	// Looks at the match modes, not the tag containers: a query for Any of no tags is not empty,
	// and matches nothing.
	return OwningTagMatch == ETagMatch::Ignore && EffectTagMatch == ETagMatch::Ignore && !ModifyingAttribute.IsValid() && !EffectDefinition && !CustomMatch;
}

FGameplayEffectQuery FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(const FGameplayTagContainer& InTags)
{
	return GameplayEffectQueryPrivate::MakeTagQuery(InTags, ETagMatch::Any, true);
}

FGameplayEffectQuery FGameplayEffectQuery::MakeQuery_MatchAllOwningTags(const FGameplayTagContainer& InTags)
{
	return GameplayEffectQueryPrivate::MakeTagQuery(InTags, ETagMatch::All, true);
}

FGameplayEffectQuery FGameplayEffectQuery::MakeQuery_MatchNoOwningTags(const FGameplayTagContainer& InTags)
{
	return GameplayEffectQueryPrivate::MakeTagQuery(InTags, ETagMatch::None, true);
}

FGameplayEffectQuery FGameplayEffectQuery::MakeQuery_MatchAnyEffectTags(const FGameplayTagContainer& InTags)
{
	return GameplayEffectQueryPrivate::MakeTagQuery(InTags, ETagMatch::Any, false);
}

FGameplayEffectQuery FGameplayEffectQuery::MakeQuery_MatchAllEffectTags(const FGameplayTagContainer& InTags)
{
	return GameplayEffectQueryPrivate::MakeTagQuery(InTags, ETagMatch::All, false);
}

FGameplayEffectQuery FGameplayEffectQuery::MakeQuery_MatchNoEffectTags(const FGameplayTagContainer& InTags)
{
	return GameplayEffectQueryPrivate::MakeTagQuery(InTags, ETagMatch::None, false);
}
