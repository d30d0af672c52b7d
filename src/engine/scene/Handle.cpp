/*
 * A destroyed object marks its lifeline dead, then drops its own reference; whoever drops the last
 * one deletes the lifeline.
 */
#include "engine/scene/Handle.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

SceneObject::~SceneObject() {
    MarkGone();
    ReleaseLifeline(lifeline);
}

void ReleaseLifeline(Lifeline* lifeline) {
    if (--lifeline->references == 0) delete lifeline;
}

void ThrowNullHandle(const std::type_info& handleType) {
    throw std::logic_error("Use of a null " + boost::core::demangle(handleType.name()));
}
