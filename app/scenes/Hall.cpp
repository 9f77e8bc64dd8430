/*
 * Puts the hall picture on the rearmost layer and the passengers' queue in front of it, and
 * returns the queue's `Orders`.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"

namespace carousel {

Orders& BuildHall(Node& canvas, Text& servedText) {
    AddPicture(AddLayer(canvas, "Hall", Layer::Hall), "hall/hall");

    Node& queue = AddLayer(canvas, "Orders", Layer::Passengers);
    return queue.Add<Orders>(AddNode(queue, "Content", {0, 228}), servedText);
}

} // namespace carousel
